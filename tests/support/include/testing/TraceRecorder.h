#pragma once

#include <fennox/Debug.h>
#include <testing/Printing.h>

#include <mutex>

namespace VqTolm::Testing {

/// Takes the whole trace output while it lives. The test links Fennox.
class TraceRecorder
{
public:
    TraceRecorder()
    {
        Debug::setOutputReceiver(Debug::allModules, [this](const QString& line) {
            const std::lock_guard lock(m_mutex);
            m_text += line + '\n';
        });
    }

    ~TraceRecorder() { Debug::setOutputReceiver(Debug::allModules, nullptr); }

    QString text() const
    {
        const std::lock_guard lock(m_mutex);
        return m_text;
    }

private:
    mutable std::mutex m_mutex;
    QString m_text;
};

} // namespace VqTolm::Testing
