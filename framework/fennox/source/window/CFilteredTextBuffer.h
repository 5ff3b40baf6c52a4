#pragma once

#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace VqTolm {

/// The lines of the log view, packed as Latin-1 into one area, and the markers that pick some of them.
///
/// The storage grows until a limit is reached or memory runs out. From then on it wraps around: a new line drops the
/// oldest ones whose slot or bytes it needs. Inside, a line is known by its number since the last clear().
class CFilteredTextBuffer
{
public:
    /// Grows in steps of 1/1024 of the available memory.
    CFilteredTextBuffer();
    explicit CFilteredTextBuffer(std::size_t blockBytes);

    /// For both, 0 is no limit.
    void setMaxLines(std::uint32_t maxLines) { m_maxLines = maxLines; }
    void setMaxTextBytes(std::uint32_t maxTextBytes) { m_maxTextBytes = maxTextBytes; }
    std::uint32_t maxTextBytes() const { return m_maxTextBytes; }
    std::size_t allocatedBytes() const;

    /// A line that is longer than the whole wrapped area is cut.
    void appendLine(const QString& line);
    /// Keeps the limits, the markers and the marked view's settings.
    void clear();

    int lineCount() const { return static_cast<int>(m_endLine - m_firstLine); }
    int shownCount() const;
    /// Empty outside the shown lines.
    QString lineAt(int index) const;

    /// The position of the first marker of the list that occurs in the line, or -1.
    int findPattern(const QString& line, int start, int& length, int& patternIndex) const;
    void addPattern(const QString& text);
    // These two leave the marked view as it is until it is switched.
    void removePattern(const QString& text) { m_markers.removeAll(text); }
    void clearPatterns();
    QString patternString() const { return m_markers.join('|'); }

    bool markedOnly() const { return m_markedOnly; }
    void setMarkedOnly(bool on);
    int contextLines() const { return m_contextLines; }
    void setContextLines(int count);

private:
    using LineNumber = std::uint64_t;

    /// Grown with realloc, which moves large blocks without copying and can fail without harm.
    template <typename Element>
    struct Array
    {
        std::unique_ptr<Element[], void (*)(void*)> elements{nullptr, std::free};
        std::size_t capacity = 0;
    };

    template <typename Element>
    static bool ensureCapacity(Array<Element>& array, std::size_t step, std::size_t needed);

    bool grow(std::size_t textBytes);
    void makeRoom(std::size_t textBytes);
    void dropOldestLine();
    std::uint32_t& offsetOf(LineNumber line) const { return m_lineOffsets.elements[line % m_slotCount]; }
    QString textOf(LineNumber line) const { return QString::fromLatin1(&m_textArea.elements[offsetOf(line)]); }
    void indexLine(LineNumber line);
    void appendToIndex(LineNumber line);
    void clearIndex();

    const std::size_t m_blockBytes;
    const std::size_t m_indexBlock;
    std::uint32_t m_maxLines = 300000;
    std::uint32_t m_maxTextBytes = 0;
    bool m_wrapped = false;

    Array<char> m_textArea;
    std::size_t m_textUsed = 0; ///< the write position
    Array<std::uint32_t> m_lineOffsets;
    std::size_t m_slotCount = 0;
    LineNumber m_firstLine = 0;
    LineNumber m_endLine = 0;

    QStringList m_markers;
    bool m_markersActive = false;
    bool m_markedOnly = false;
    int m_contextLines = 0;
    int m_contextToCome = 0; ///< lines still to be shown after the latest match
    Array<LineNumber> m_markedIndex;
    std::size_t m_markedStart = 0; ///< the entries before it belong to dropped lines
    std::size_t m_markedCount = 0;
};

} // namespace VqTolm
