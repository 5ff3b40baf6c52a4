/*
 * Each setter returns the value it replaces, so the constructor saves and resets in one step, and
 * the destructor puts everything back however the scope is left.
 */
#pragma once

#include <locale>
#include <ostream>

namespace VqTolm {

/// Gives a stream its default formatting for a scope, and the caller's back afterwards.
class StreamFormatGuard
{
public:
    explicit StreamFormatGuard(std::ostream& stream)
        : m_stream(stream),
          m_flags(stream.flags(std::ios::dec | std::ios::skipws | (stream.flags() & std::ios::unitbuf))),
          m_precision(stream.precision(6)), m_width(stream.width(0)), m_fill(stream.fill(' ')),
          m_locale(stream.imbue(std::locale::classic()))
    {}

    ~StreamFormatGuard()
    {
        m_stream.flags(m_flags);
        m_stream.precision(m_precision);
        m_stream.width(m_width);
        m_stream.fill(m_fill);
        m_stream.imbue(m_locale);
    }

    // A copy would restore the stream a second time, possibly after later changes.
    StreamFormatGuard(const StreamFormatGuard&) = delete;
    StreamFormatGuard& operator=(const StreamFormatGuard&) = delete;

private:
    // The stream has to outlive the guard.
    std::ostream& m_stream;
    std::ios::fmtflags m_flags;
    std::streamsize m_precision;
    std::streamsize m_width;
    char m_fill;
    std::locale m_locale;
};

} // namespace VqTolm
