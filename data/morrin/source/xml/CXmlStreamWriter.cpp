/*
 * Writes XML with one tag per line, to a text stream or to a checksum stream. A tag's line stays
 * open after startElement so that attributes can follow; the next element start or end closes it
 * through closeLine. That is where an element without content gets its self-closing mark. Calls to
 * startElement and endElement must pair up, since m_openElements supplies both the tag names and
 * the indentation.
 */
#include <morrin/CXmlStreamWriter.h>

#include "footprint/Checksum.h"
#include "xml/Markup.h"

#include <algorithm>
#include <ostream>

namespace VqTarvik {

namespace {

constexpr std::size_t indentWidth = 2;

// Units outside printable ASCII become decimal references, so 0xE9 is written with the number 233
// and the output stays plain ASCII.
std::string escaped(const WideText& value)
{
    std::string text;
    for (const char16_t unit : value) {
        const auto entity = std::find_if(entities.begin(), entities.end(),
                                         [unit](const SEntity& candidate) { return candidate.character == unit; });
        if (entity != entities.end())
            text += narrow(entity->text);
        else if (unit >= u' ' && unit <= u'~')
            text += static_cast<char>(unit);
        else
            text += "&#" + std::to_string(unit) + ';';
    }
    return text;
}

} // namespace

void COutStream::write(const std::string& markup)
{
    m_out << markup;
}

void COutStream::newLine()
{
    m_out << '\n' << std::flush;
}

bool CXmlStreamWriter::writeHeader()
{
    m_stream.write(R"(<?xml version="1.0" encoding="utf-8" ?>)");
    m_stream.newLine();
    return true;
}

bool CXmlStreamWriter::startElement(const std::string& tag)
{
    if (!m_openElements.empty())
        closeLine();
    indent();
    m_stream.write('<' + tag);
    m_openElements.push_back(tag);
    m_startTagOpen = true;
    return true;
}

bool CXmlStreamWriter::writeAttribute(const std::string& name, const WideText& value)
{
    if (!value.empty()) {
        m_stream.write(" ");
        m_stream.writeAttribute(name + "=\"" + escaped(value) + '"');
    }
    return true;
}

bool CXmlStreamWriter::writeRaw(const std::string& text, bool closeStartTag, bool keepLineOpen)
{
    if (m_openElements.size() < 2)
        return false;
    if (closeStartTag)
        closeLine();
    indent();
    m_stream.writeRaw(text, closeStartTag);
    // Makes endElement write an end tag after the raw text instead of a self-closing mark.
    if (keepLineOpen)
        m_startTagOpen = false;
    else
        m_stream.newLine();
    return true;
}

bool CXmlStreamWriter::endElement()
{
    if (m_openElements.empty())
        return true;
    const std::string tag = m_openElements.back();
    m_openElements.pop_back();
    if (m_startTagOpen) {
        m_startTagOpen = false;
        // Nothing followed the start tag; the next closeLine writes the self-closing mark.
        m_pendingSelfClose = true;
    } else {
        closeLine();
        indent();
        m_stream.write("</" + tag);
    }
    // Nothing follows the root that would close its line.
    if (m_openElements.empty())
        closeLine();
    return true;
}

bool CXmlStreamWriter::isChecksumMode() const
{
    return dynamic_cast<const CChecksumStream*>(&m_stream) != nullptr;
}

void CXmlStreamWriter::closeLine()
{
    m_stream.write(m_pendingSelfClose ? "/>" : ">");
    m_pendingSelfClose = false;
    m_stream.newLine();
}

void CXmlStreamWriter::indent()
{
    // startElement indents before adding its tag and endElement after removing it, so both tags of
    // an element line up.
    m_stream.write(std::string(indentWidth * m_openElements.size(), ' '));
}

} // namespace VqTarvik
