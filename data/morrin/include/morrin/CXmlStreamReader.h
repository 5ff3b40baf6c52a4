#pragma once

#include <morrin/WideText.h>

#include <iosfwd>

namespace VqTarvik {

/// Reads what CXmlStreamWriter writes: UTF-8 with one tag per line. It is not a general XML parser.
class CXmlStreamReader
{
public:
    /// Reading recurses once per open element, so a damaged file must not nest without end.
    static constexpr int maximumDepth = 1000;

    /// The context name, usually the file's path, heads the error texts.
    CXmlStreamReader(std::istream& input, std::string contextName);
    virtual ~CXmlStreamReader() = default;

    /// False at the end of the input, and after an error, which is recorded as the last error.
    bool nextLine();
    /// The result of the last nextLine().
    bool hasLine() const { return m_hasLine; }
    bool hasError() const { return m_hasError; }

    bool isBlank() const { return m_line.empty(); }
    bool isEndTag() const { return m_isEndTag; }
    bool isEmptyElement() const { return m_isEmptyElement; }
    /// Both compare a prefix: the start tag of "ServiceData" is also one of "Service".
    bool isStartTag(const std::string& tag) const;
    bool isEndTagOf(const std::string& tag) const;

    /// A missing attribute gives an empty value. Always true.
    bool readAttribute(const std::string& name, WideText& value) const;
    /// Moves to the line after the element that starts on the current one.
    bool skipElement();
    void getLine(std::string& out) const { out = narrow(m_line); }

    /// Bracket the reading of an element's content; false beyond the maximum depth.
    bool enterElement();
    void leaveElement() { --m_depth; }

private:
    bool hasTagAt(std::size_t position, const std::string& tag) const;
    bool failAtLine(const std::string& problem);

    std::istream& m_input;
    std::string m_contextName;
    WideText m_line;
    std::uint64_t m_lineNumber = 0;
    int m_depth = 0;
    bool m_hasLine = false;
    bool m_hasError = false;
    bool m_isEndTag = false;
    bool m_isEmptyElement = false;
};

} // namespace VqTarvik
