#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

namespace VqTolm {

/// Stands between a printer of outside bytes and the stream it writes to. Counts in an image come from outside, and a
/// few bytes may claim millions of values, so the text of an image may be no longer than a fixed megabyte and 100 bytes
/// for each byte of the image. The budget passes the printer's text on until a piece of it would pass that bound, drops
/// that piece and everything after it, and on closing ends the text with one line that says where it stopped.
///
/// Once the bound is reached the printer's stream fails, so that its loops can end early: `while (out && ...)`. A
/// budget may stand inside another, as a block's text inside a whole dump; the outer one then counts the inner's text.
/// A target that fails, or that has failed already, is no budget's doing: the printer's stream fails with it, no stop
/// line is written, and closing sets the target's badbit, which throws where the target's exception mask asks for it.
class OutputBudget
{
public:
    static constexpr std::size_t fixedBytes = std::size_t{1} << 20;
    static constexpr std::size_t bytesPerByteRead = 100;

    static constexpr std::size_t limitFor(std::size_t bytesRead) { return fixedBytes + bytesPerByteRead * bytesRead; }

    /// The printer's stream starts with the target's formatting.
    OutputBudget(std::ostream& target, std::size_t bytesRead)
        : m_target(target), m_bytesRead(bytesRead), m_gate(target.rdbuf(), limitFor(bytesRead)), m_stream(&m_gate)
    {
        m_stream.flags(target.flags());
        m_stream.precision(target.precision());
        m_stream.width(target.width());
        m_stream.fill(target.fill());
        m_stream.imbue(target.getloc());
        if (!target) {
            m_gate.shut();
            m_stream.setstate(std::ios::badbit);
        }
    }

    ~OutputBudget()
    {
        // A target that throws where it fails keeps its failed state, but a destructor may not pass the exception on.
        try {
            close();
        } catch (...) {
        }
    }

    OutputBudget(const OutputBudget&) = delete;
    OutputBudget& operator=(const OutputBudget&) = delete;

    std::ostream& stream() { return m_stream; }
    /// No more text passes: the bound is reached, or the target failed.
    bool isSpent() const { return m_gate.isSpent() || m_gate.targetFailed() || m_stream.fail(); }

    /// Hands the formatting that the printer left back to the target, and writes the stop line if text was dropped.
    /// Anything written to the printer's stream afterwards is dropped.
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        m_target.flags(m_stream.flags());
        m_target.precision(m_stream.precision());
        m_target.width(m_stream.width());
        m_target.fill(m_stream.fill());
        if (m_gate.targetFailed()) {
            m_gate.shut();
            m_target.setstate(std::ios::badbit);
            return;
        }
        if (m_gate.isSpent()) {
            const std::string stop =
                std::string(m_gate.endsLine() ? "" : "\n") + "# Stopped here: " + std::to_string(m_bytesRead) +
                " bytes may print no more than " + std::to_string(limitFor(m_bytesRead)) + " bytes of text\n";
            m_target.write(stop.data(), static_cast<std::streamsize>(stop.size()));
        }
        m_gate.shut();
        m_target.flush();
    }

private:
    class Gate : public std::streambuf
    {
    public:
        Gate(std::streambuf* target, std::size_t limit) : m_target(target), m_left(limit) {}

        bool isSpent() const { return m_spent; }
        bool targetFailed() const { return m_targetFailed; }
        bool endsLine() const { return m_lastCharacter == '\n'; }
        void shut() { m_target = nullptr; }

    private:
        int_type overflow(int_type c) override
        {
            if (traits_type::eq_int_type(c, traits_type::eof()))
                return traits_type::not_eof(c);
            const char character = traits_type::to_char_type(c);
            return xsputn(&character, 1) == 1 ? c : traits_type::eof();
        }

        std::streamsize xsputn(const char* text, std::streamsize count) override
        {
            if (m_spent || m_targetFailed || !m_target)
                return 0;
            if (static_cast<std::size_t>(count) > m_left) {
                m_spent = true;
                return 0;
            }
            std::streamsize passed = 0;
            try {
                passed = m_target->sputn(text, count);
            } catch (...) {
                // The printer's stream would take the exception for its own failure and drop it.
                m_targetFailed = true;
                return 0;
            }
            m_left -= static_cast<std::size_t>(passed);
            if (passed > 0)
                m_lastCharacter = text[passed - 1];
            // A target that takes no more, such as a full disk or a budget around this one that is spent, ends this
            // text as well; the budget around it says so itself.
            m_targetFailed = passed < count;
            return passed;
        }

        int sync() override { return m_target ? m_target->pubsync() : 0; }

        std::streambuf* m_target;
        std::size_t m_left;
        bool m_spent = false;
        bool m_targetFailed = false;
        char m_lastCharacter = '\n';
    };

    std::ostream& m_target;
    std::size_t m_bytesRead;
    Gate m_gate;
    std::ostream m_stream;
    bool m_closed = false;
};

} // namespace VqTolm
