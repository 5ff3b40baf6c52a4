#pragma once

#include "generator/VisaSession.h"

#include <QObject>

namespace VqTolm {

/// Whether a VISA library was found. Set when a GeneratorControl is made.
extern bool visaAvailable;

namespace AddressClass {
constexpr const char* gpib = "Valid GPIB-Address";
constexpr const char* ip = "Valid IP-Address";
constexpr const char* computerName = "Valid Computername";
constexpr const char* invalid = "Invalid -Address";
} // namespace AddressClass

/// The signal generator of device record 0. Each operation opens and closes its own session. For the GUI thread,
/// which it blocks for up to 5 s when nothing answers. A negative result is a failure.
class GeneratorControl : public QObject
{
    Q_OBJECT

public:
    GeneratorControl();

    /// One of AddressClass.
    static QString checkAddress(const QString& address);
    /// Empty for an address that names no instrument.
    static QString resourceName(const QString& address);

    /// Sends frequency, level and RF state. Fails while the operator does not allow generator control.
    int setGenerator();
    /// Asks whether or not generator control is allowed. Without an answer the text stays as it is.
    void readIdentification(QString& identification, const QString& address);
    int readErrorQueue(QString& errors);
    /// Always waits for an answer. While generator control is not allowed, `status` stays as it is.
    void sendPassThrough(QString& reply, const QString& command, int& status);

signals:
    /// Whether the generator has errors for the operator to read.
    void errorsPending(bool pending);

private:
    bool open(const QString& address);

    VisaSession m_session;
};

} // namespace VqTolm
