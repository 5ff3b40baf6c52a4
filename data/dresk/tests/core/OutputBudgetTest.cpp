/*
 * Checks that a printer's output ends at a bound derived from the number of bytes read, closed by
 * one stop line. A string stream shows the regular end, and a stream buffer with limited space
 * shows what happens when the target itself fails. In that case no stop line may appear, the
 * failure stays on the target, and an exception gets out of an explicit close but not out of the
 * destructor.
 */
#include <common/OutputBudget.h>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

using namespace VqTolm;

namespace {

/// Takes up to `capacity` characters, like a disk that fills up, and then refuses or throws.
class FillingBuffer : public std::streambuf
{
public:
    FillingBuffer(std::size_t capacity, bool throws) : m_capacity(capacity), m_throws(throws) {}

    const std::string& text() const { return m_text; }

private:
    // The buffer sets up no put area, so single characters arrive here and go through xsputn to
    // meet the same limit. An eof argument carries no character and counts as success.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char character = traits_type::to_char_type(c);
        return xsputn(&character, 1) == 1 ? c : traits_type::eof();
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        // The text never outgrows the capacity, so the subtraction cannot wrap. The throw comes
        // before the append: a refused write then leaves nothing behind, whereas the quiet variant
        // keeps the part that fits.
        const std::size_t taken = std::min(static_cast<std::size_t>(count), m_capacity - m_text.size());
        if (taken < static_cast<std::size_t>(count) && m_throws)
            throw std::runtime_error("the disk is full");
        m_text.append(text, taken);
        return static_cast<std::streamsize>(taken);
    }

    std::size_t m_capacity;
    bool m_throws;
    std::string m_text;
};

// Makes 100 bytes with the newline, so 20000 lines are 2,000,000 bytes, well past the bound of
// 1,049,576 for ten bytes read.
const std::string lineOfText(99, 'x');

/// Writes lines through a budget for `bytesRead` until its stream fails, as the printers do.
void printUntilRefused(std::ostream& target, std::size_t bytesRead)
{
    OutputBudget budget(target, bytesRead);
    for (int line = 0; line < 20000 && budget.stream(); ++line)
        budget.stream() << lineOfText << '\n';
    // Closes explicitly so that a failure can reach the caller, which the destructor would hold
    // back.
    budget.close();
}

} // namespace

TEST(OutputBudget, EndsATextAtItsBoundWithOneStopLine)
{
    std::ostringstream target;
    printUntilRefused(target, 10);
    const std::string text = target.str();
    const std::string stop = "# Stopped here: 10 bytes may print no more than 1049576 bytes of text\n";
    EXPECT_LE(text.size(), OutputBudget::limitFor(10) + stop.size());
    // Guards the subtraction below, which would wrap on a shorter text.
    ASSERT_GT(text.size(), stop.size());
    EXPECT_EQ(text.substr(text.size() - stop.size()), stop);
    EXPECT_EQ(text.find("# Stopped"), text.size() - stop.size());
    EXPECT_TRUE(target.good());
}

TEST(OutputBudget, AFailingTargetGetsNoStopLineAndKeepsItsFailure)
{
    const struct
    {
        const char* what;
        bool failedBefore;
        bool throws;
        bool exceptionMask;
    } cases[] = {
        {"failed before", true, false, false},
        {"full", false, false, false},
        {"throwing", false, true, false},
        {"throwing, with an exception mask", false, true, true},
    };
    for (const auto& [what, failedBefore, throws, exceptionMask] : cases) {
        FillingBuffer disk(1000, throws);
        std::ostream target(&disk);
        if (failedBefore)
            target.setstate(std::ios::failbit);
        if (exceptionMask)
            target.exceptions(std::ios::badbit);
        if (exceptionMask)
            EXPECT_THROW(printUntilRefused(target, 10), std::ios_base::failure) << what;
        else
            EXPECT_NO_THROW(printUntilRefused(target, 10)) << what;
        EXPECT_FALSE(target.good()) << what;
        EXPECT_EQ(disk.text().find("# Stopped"), std::string::npos) << what;
        // Ten lines of 100 bytes fill the disk exactly, so the throwing and the quiet variant end
        // at the same size.
        EXPECT_EQ(disk.text().size(), failedBefore ? 0 : 1000) << what;
    }
}

TEST(OutputBudget, ABudgetThatClosesAsItGoesKeepsTheExceptionOfItsTargetToItself)
{
    // The target takes the text up to the bound but throws on the stop line, with an exception mask that passes the
    // failure on: a destructor that let it out would end the program.
    FillingBuffer disk(OutputBudget::limitFor(0) - 50, true);
    std::ostream target(&disk);
    target.exceptions(std::ios::badbit);
    // The budget is destroyed inside the checked block, so its closing is covered as well. The bad
    // state checked below is the trace that the failure leaves.
    EXPECT_NO_THROW({
        OutputBudget budget(target, 0);
        for (int line = 0; line < 20000 && budget.stream(); ++line)
            budget.stream() << lineOfText << '\n';
    });
    EXPECT_TRUE(target.bad());
}
