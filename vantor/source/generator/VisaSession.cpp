#include "generator/VisaSession.h"

#include <common/Bytes.h>

#include <utility>

namespace VqTolm {

namespace Visa = Platform::Visa;

namespace {

constexpr Visa::AttributeValue ioTimeoutMs = 2000;
constexpr std::uint32_t longestAnswer = 65543;

} // namespace

int VisaSession::open(const QString& resourceName, std::uint32_t timeoutMs)
{
    if (!hasLibrary() || m_manager != Visa::noSession)
        return failed;
    if (m_library->viOpenDefaultRM(&m_manager) < 0) {
        m_manager = Visa::noSession;
        return failed;
    }

    const Visa::Status status = m_library->viOpen(m_manager, resourceName.toLatin1().constData(),
                                                  Visa::defaultAccessMode, timeoutMs, &m_instrument);
    if (status < 0 || status == Visa::successDeviceNotPresent) {
        close();
        return failed;
    }
    m_library->viSetAttribute(m_instrument, Visa::timeoutAttribute, ioTimeoutMs);
    return 0;
}

int VisaSession::close()
{
    if (!hasLibrary())
        return failed;
    for (Visa::Session* session : {&m_instrument, &m_manager}) {
        if (*session != Visa::noSession)
            m_library->viClose(std::exchange(*session, Visa::noSession));
    }
    return 0;
}

int VisaSession::write(const QString& text)
{
    if (!hasLibrary())
        return failed;
    const QByteArray bytes = text.toLatin1();
    const auto size = static_cast<std::uint32_t>(bytes.size());
    std::uint32_t written = 0;
    const Visa::Status status =
        m_library->viWrite(m_instrument, reinterpret_cast<const std::uint8_t*>(bytes.constData()), size, &written);
    return status < 0 || written != size ? failed : status;
}

int VisaSession::read(QString& text)
{
    text.clear();
    if (!hasLibrary())
        return failed;
    Bytes buffer(longestAnswer + 1);
    std::uint32_t received = 0;
    const Visa::Status status = m_library->viRead(m_instrument, buffer.data(), longestAnswer, &received);
    text = QString::fromUtf8(reinterpret_cast<const char*>(buffer.data()));
    return status < 0 ? failed : status;
}

} // namespace VqTolm
