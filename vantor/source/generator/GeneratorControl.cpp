/*
 * Turns device record 0 into SCPI commands for a signal generator and reads its replies. An
 * address is first classified, then made into a VISA resource name, which open() hands to the
 * shared session. Setting and pass-through depend on the record's permission to drive the
 * generator, while identification takes its address from the caller.
 */
#include "generator/GeneratorControl.h"

#include "generator/GeneratorLevel.h"
#include "multiplier/DeviceTable.h"
#include "multiplier/NumberText.h"

#include <QTextStream>

namespace VqTolm {

bool visaAvailable = false;

namespace {

constexpr std::uint32_t openTimeoutMs = 5000;
constexpr int highestGpibAddress = 32;

bool isIpAddress(QString address)
{
    QTextStream stream(&address, QIODevice::ReadOnly);
    for (int part = 0; part < 4; ++part) {
        // Preset so that the first part, which has no separator before it, passes the check below.
        QChar separator = '.';
        qlonglong number = 0;
        if (part > 0)
            stream >> separator;
        stream >> number;
        if (stream.status() != QTextStream::Ok || separator != '.' || number < 0 || number > 255)
            return false;
    }
    // Refuses a fifth part or other text after the fourth number.
    return stream.atEnd();
}

} // namespace

GeneratorControl::GeneratorControl()
{
    visaAvailable = m_session.hasLibrary();
}

QString GeneratorControl::checkAddress(const QString& address)
{
    if (address.contains('.'))
        return isIpAddress(address) ? AddressClass::ip : AddressClass::invalid;
    // toInt() gives 0 for text that is no number, so "5" is a GPIB address, while "gen5" and "33"
    // count as computer names.
    const int number = address.toInt();
    return number >= 1 && number <= highestGpibAddress ? AddressClass::gpib : AddressClass::computerName;
}

QString GeneratorControl::resourceName(const QString& address)
{
    const QString addressClass = checkAddress(address);
    // "::" would start another field of the resource name.
    if (addressClass == AddressClass::invalid || address.trimmed().isEmpty() || address.contains("::"))
        return {};
    // For example, "5" becomes "GPIB::5::INSTR".
    return (addressClass == AddressClass::gpib ? "GPIB::" : "TCPIP::") + address.trimmed() + "::INSTR";
}

bool GeneratorControl::open(const QString& address)
{
    const QString resource = resourceName(address);
    return !resource.isEmpty() && m_session.open(resource, openTimeoutMs) == 0;
}

int GeneratorControl::setGenerator()
{
    const DeviceRecord& record = deviceTable[0];
    const double level = generatorLevel(record);
    // open() comes last, so no session is opened for a forbidden generator or a level that is not
    // finite.
    if (!record.drivesGenerator() || !std::isfinite(level) || !open(record.generatorAddress))
        return VisaSession::failed;

    // The chain stops at the first failure, so RF is not switched on after a frequency or level
    // that could not be written.
    const bool written = m_session.write("SOUR:FREQ " + fixedText(record.generatorFrequency(), 0) + " HZ") == 0 &&
                         m_session.write("SOUR:POW:LEV:IMM:AMPL " + fixedText(level, Decimals::level) + " DBM") == 0 &&
                         m_session.write(record.rfOn ? "OUTP:STAT ON" : "OUTP:STAT OFF") >= 0;

    // A write to a socket succeeds even when nobody is there to read it. Only this answer shows that somebody was.
    QString errorCount;
    const bool answered = m_session.write("SYST:ERR:COUNT?") >= 0 && m_session.read(errorCount) >= 0;
    m_session.close();

    if (errorCount.toInt() == 0)
        emit errorsPending(false);
    else if (!record.allowsRemoteControl())
        emit errorsPending(true);
    return written && answered ? 0 : VisaSession::failed;
}

void GeneratorControl::readIdentification(QString& identification, const QString& address)
{
    QString answer;
    // Read into a local text, so that a failed read cannot disturb the caller's.
    if (open(address) && m_session.write("*idn?") >= 0 && m_session.read(answer) == 0)
        identification = answer;
    m_session.close();
}

int GeneratorControl::readErrorQueue(QString& errors)
{
    // Preset because sendPassThrough() leaves the status alone while generator control is off,
    // which must count as a failure here.
    int status = VisaSession::failed;
    sendPassThrough(errors, "SYST:ERR:ALL?", status);
    return status;
}

void GeneratorControl::sendPassThrough(QString& reply, const QString& command, int& status)
{
    // Cleared before the permission check, so the caller never keeps an older reply.
    reply.clear();
    const DeviceRecord& record = deviceTable[0];
    if (!record.drivesGenerator())
        return;

    const bool answered = open(record.generatorAddress) && m_session.write(command) >= 0 && m_session.read(reply) >= 0;
    m_session.close();
    status = answered ? 0 : VisaSession::failed;
}

} // namespace VqTolm
