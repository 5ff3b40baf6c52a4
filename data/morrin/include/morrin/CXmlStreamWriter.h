#pragma once

#include <morrin/WideText.h>

#include <iosfwd>
#include <vector>

namespace VqTarvik {

/// Receives the writer's output, sorted by kind so that a checksum can leave out the markup.
class CAbstractStream
{
public:
    virtual ~CAbstractStream() = default;

    virtual void write(const std::string& markup) = 0;
    /// One complete name="value".
    virtual void writeAttribute(const std::string& text) { write(text); }
    virtual void newLine() = 0;
    /// One line of verbatim text.
    virtual void writeRaw(const std::string& text, bool /*firstLine*/) { write(text); }
};

/// The owner of the output stream checks its state.
class COutStream : public CAbstractStream
{
public:
    explicit COutStream(std::ostream& out) : m_out(out) {}

    void write(const std::string& markup) override;
    void newLine() override;

private:
    std::ostream& m_out;
};

/// Writes ASCII XML with one tag per line. A line stays open until the next call shows whether it ends in ">" or "/>".
class CXmlStreamWriter
{
public:
    explicit CXmlStreamWriter(CAbstractStream& stream) : m_stream(stream) {}
    virtual ~CXmlStreamWriter() = default;

    bool writeHeader();
    bool startElement(const std::string& tag);
    /// Only right after startElement(). An empty value writes nothing.
    bool writeAttribute(const std::string& name, const WideText& value);
    /// One line of verbatim text; false unless two elements are open. The first line of a block sets `closeStartTag`.
    /// The last one sets `keepLineOpen` and comes without its final ">".
    bool writeRaw(const std::string& text, bool closeStartTag, bool keepLineOpen);
    bool endElement();

    bool isChecksumMode() const;

private:
    void closeLine();
    void indent();

    CAbstractStream& m_stream;
    std::vector<std::string> m_openElements;
    bool m_startTagOpen = false;
    bool m_pendingSelfClose = false;
};

} // namespace VqTarvik
