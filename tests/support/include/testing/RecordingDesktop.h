/*
 * Stands in for the platform's desktop, so that a test can read which boxes the code under test
 * showed and which exit code it asked for. One mutex guards the answer and both records, since
 * calls may come from other threads than the test's.
 */
#pragma once

#include <platform/Desktop.h>
#include <testing/Printing.h>

#include <mutex>
#include <optional>
#include <vector>

namespace VqTolm::Testing {

/// While it lives, message boxes are recorded and answered at once, and the immediate exit is only noted.
class RecordingDesktop : public Platform::Desktop
{
public:
    using Button = Platform::MessageBox::Button;

    void answerWith(Button answer)
    {
        const std::lock_guard lock(m_mutex);
        m_answer = answer;
    }

    std::vector<Platform::MessageBox> boxes() const
    {
        const std::lock_guard lock(m_mutex);
        return m_boxes;
    }

    /// Of the first exit.
    std::optional<int> exitCode() const
    {
        const std::lock_guard lock(m_mutex);
        return m_exitCode;
    }

    Button show(const Platform::MessageBox& box) override
    {
        const std::lock_guard lock(m_mutex);
        m_boxes.push_back(box);
        return m_answer;
    }

    void exitNow(int exitCode) override
    {
        const std::lock_guard lock(m_mutex);
        // Keeps the first code: exitNow(3) and then exitNow(0) leave 3.
        m_exitCode = m_exitCode.value_or(exitCode);
    }

private:
    mutable std::mutex m_mutex;
    Button m_answer = Button::Ok;
    std::vector<Platform::MessageBox> m_boxes;
    std::optional<int> m_exitCode;
    // Declared last, so the members that show() and exitNow() use exist before it is made and
    // outlive it.
    Platform::Replacement<Platform::Desktop> m_replacement{Platform::desktop(), *this};
};

} // namespace VqTolm::Testing
