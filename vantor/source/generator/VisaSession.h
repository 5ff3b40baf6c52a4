#pragma once

#include "generator/VisaLibrary.h"

#include <QString>

namespace VqTolm {

/// A connection to one instrument. Results are 0, a positive VISA completion code, or `failed`.
class VisaSession
{
public:
    static constexpr int failed = -1;

    VisaSession() { m_library.load(); }
    ~VisaSession() { close(); }

    bool hasLibrary() const { return m_library.isLoaded(); }

    /// Fails while the session is open.
    int open(const QString& resourceName, std::uint32_t timeoutMs);
    int close();
    int write(const QString& text);
    int read(QString& text);

private:
    Platform::Visa::Session m_instrument = Platform::Visa::noSession;
    Platform::Visa::Session m_manager = Platform::Visa::noSession;
    VisaLibrary m_library;
};

} // namespace VqTolm
