#pragma once

#include <zelto/CBaseThread.h>

#include <QString>

namespace VqTolm {

/// Shows the progress of an operation that cannot report any but whose duration is known.
class CProgressThread : public CBaseThread
{
public:
    /// Duration and step in seconds.
    CProgressThread(const char* text, unsigned duration, double step);
    ~CProgressThread() override;

protected:
    void run() override;

private:
    const QString m_text;
    const unsigned m_duration;
    const double m_step;
};

} // namespace VqTolm
