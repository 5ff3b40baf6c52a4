#include "window/CFilteredTextBuffer.h"

#include <fennox/Log.h>
#include <platform/Memory.h>

#include <algorithm>
#include <cstring>

namespace VqTolm {

namespace {

constexpr const char* logSource = "debugwindow";
constexpr std::size_t kibibyte = 1024;

} // namespace

CFilteredTextBuffer::CFilteredTextBuffer() : CFilteredTextBuffer(Platform::availableMemory() / 1024) {}

CFilteredTextBuffer::CFilteredTextBuffer(std::size_t blockBytes)
    : m_blockBytes(std::max<std::size_t>(blockBytes, 128)), m_indexBlock(m_blockBytes / 128)
{
    driLog(logSource, __LINE__, "CFilteredTextBuffer allocation block size will be %zu KBytes\n",
           m_blockBytes / kibibyte);
}

std::size_t CFilteredTextBuffer::allocatedBytes() const
{
    return m_textArea.capacity + m_lineOffsets.capacity * sizeof(std::uint32_t) +
           m_markedIndex.capacity * sizeof(LineNumber);
}

template <typename Element>
bool CFilteredTextBuffer::ensureCapacity(Array<Element>& array, std::size_t step, std::size_t needed)
{
    if (needed < array.capacity)
        return true;
    const std::size_t capacity = (needed / step + 1) * step;
    const std::size_t bytes = capacity * sizeof(Element);
    // Offsets into the text area have 32 bits.
    void* grown = bytes <= UINT32_MAX ? std::realloc(array.elements.get(), bytes) : nullptr;
    if (!grown) {
        driLog(logSource, __LINE__,
               "CFilteredTextBuffer reallocation of block with size %zu KBytes failed. Switching to wraparound\n",
               bytes / kibibyte);
        return false;
    }
    static_cast<void>(array.elements.release());
    array.elements.reset(static_cast<Element*>(grown));
    array.capacity = capacity;
    return true;
}

void CFilteredTextBuffer::appendLine(const QString& line)
{
    const QByteArray text = line.toLatin1();
    auto bytes = static_cast<std::size_t>(text.size()) + 1;
    m_wrapped = m_wrapped || !grow(bytes);
    if (m_wrapped) {
        if (m_slotCount == 0)
            return;
        bytes = std::min(bytes, m_textArea.capacity);
        makeRoom(bytes);
    }

    offsetOf(m_endLine) = static_cast<std::uint32_t>(m_textUsed);
    std::memcpy(&m_textArea.elements[m_textUsed], text.constData(), bytes - 1);
    m_textUsed += bytes;
    m_textArea.elements[m_textUsed - 1] = '\0';
    ++m_endLine;

    if (m_markersActive && m_markedOnly)
        indexLine(m_endLine - 1);
}

/// Adds a slot and room for its text. False when it is time to wrap around.
bool CFilteredTextBuffer::grow(std::size_t textBytes)
{
    if ((m_maxLines != 0 && m_slotCount >= m_maxLines) ||
        (m_maxTextBytes != 0 && m_textUsed + kibibyte >= m_maxTextBytes))
        return false;
    if (!ensureCapacity(m_textArea, m_blockBytes, m_textUsed + textBytes) ||
        !ensureCapacity(m_lineOffsets, m_indexBlock, m_slotCount + 1))
        return false;
    ++m_slotCount;
    return true;
}

void CFilteredTextBuffer::makeRoom(std::size_t textBytes)
{
    // The lines ahead of the write position are the oldest, in the order of their bytes.
    const auto dropLinesUpTo = [this](std::size_t end) {
        while (lineCount() > 0 && offsetOf(m_firstLine) >= m_textUsed && offsetOf(m_firstLine) < end)
            dropOldestLine();
    };
    if (m_textUsed + textBytes > m_textArea.capacity) {
        dropLinesUpTo(m_textArea.capacity);
        m_textUsed = 0;
    }
    dropLinesUpTo(m_textUsed + textBytes);
    if (m_endLine - m_firstLine == m_slotCount)
        dropOldestLine();
}

void CFilteredTextBuffer::dropOldestLine()
{
    if (m_markedStart < m_markedCount && m_markedIndex.elements[m_markedStart] == m_firstLine)
        ++m_markedStart;
    ++m_firstLine;
}

void CFilteredTextBuffer::clear()
{
    m_textArea = {};
    m_lineOffsets = {};
    m_textUsed = m_slotCount = 0;
    m_firstLine = m_endLine = 0;
    m_wrapped = false;
    clearIndex();
}

int CFilteredTextBuffer::shownCount() const
{
    return m_markedOnly ? static_cast<int>(m_markedCount - m_markedStart) : lineCount();
}

QString CFilteredTextBuffer::lineAt(int index) const
{
    if (index < 0 || index >= shownCount())
        return {};
    return textOf(m_markersActive && m_markedOnly ? m_markedIndex.elements[m_markedStart + index]
                                                  : m_firstLine + index);
}

int CFilteredTextBuffer::findPattern(const QString& line, int start, int& length, int& patternIndex) const
{
    for (patternIndex = 0; patternIndex < m_markers.size(); ++patternIndex) {
        length = m_markers[patternIndex].size();
        if (const int position = line.indexOf(m_markers[patternIndex], start); position >= 0)
            return position;
    }
    patternIndex = -1;
    return -1;
}

void CFilteredTextBuffer::addPattern(const QString& text)
{
    m_markers << text;
    m_markersActive = true;
    setMarkedOnly(m_markedOnly);
}

void CFilteredTextBuffer::clearPatterns()
{
    m_markers.clear();
    m_markersActive = false;
}

void CFilteredTextBuffer::setMarkedOnly(bool on)
{
    m_markedOnly = on;
    clearIndex();
    for (LineNumber line = m_firstLine; m_markersActive && on && line < m_endLine; ++line)
        indexLine(line);
}

void CFilteredTextBuffer::setContextLines(int count)
{
    m_contextLines = std::max(count, 0);
    setMarkedOnly(m_markedOnly);
}

/// Sees each line once, in order.
void CFilteredTextBuffer::indexLine(LineNumber line)
{
    int length = 0;
    int pattern = 0;
    if (findPattern(textOf(line), 0, length, pattern) >= 0) {
        const LineNumber notShown = shownCount() > 0 ? m_markedIndex.elements[m_markedCount - 1] + 1 : m_firstLine;
        for (LineNumber shown = line - std::min<LineNumber>(line - notShown, m_contextLines); shown <= line; ++shown)
            appendToIndex(shown);
        m_contextToCome = m_contextLines;
    } else if (m_contextToCome > 0) {
        --m_contextToCome;
        appendToIndex(line);
    }
}

void CFilteredTextBuffer::appendToIndex(LineNumber line)
{
    const auto compact = [this] {
        LineNumber* entries = m_markedIndex.elements.get();
        std::rotate(entries, entries + m_markedStart, entries + m_markedCount);
        m_markedCount -= std::exchange(m_markedStart, 0);
    };
    if (m_markedStart > m_markedCount / 2)
        compact();
    if (!ensureCapacity(m_markedIndex, m_indexBlock, m_markedCount + 1)) {
        driLog(logSource, __LINE__,
               "CFilteredTextBuffer resize of index filter array failed. Reducing message count\n");
        m_markedStart = std::max(m_markedStart, m_markedCount / 4);
        compact();
    }
    if (m_markedCount < m_markedIndex.capacity)
        m_markedIndex.elements[m_markedCount++] = line;
}

void CFilteredTextBuffer::clearIndex()
{
    m_markedIndex = {};
    m_markedStart = m_markedCount = 0;
    m_contextToCome = 0;
}

} // namespace VqTolm
