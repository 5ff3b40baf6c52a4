#pragma once

#include <pirrel/Pirrel.h>

#include <QString>

#include <cstdint>

namespace VqTolm {

constexpr std::int32_t scpiNoError = 0;
constexpr std::int32_t scpiInfo = 90;
constexpr std::int32_t scpiQueueOverflow = -350;
constexpr char scpiNoErrorText[] = "0,\"No error\"";

/// Text as it must stand between the double quotes of a SCPI string.
QString withDoubledQuotes(QString text);

/// Local time without a year, as the log file keeps it.
struct ErrorTime
{
    static ErrorTime now();
    QString toText() const;

    int day = 0;
    int month = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

/// A registered error.
struct ErrorDefinition
{
    std::int32_t code = 0;
    std::int32_t level = 0;
    std::int32_t scpiErrNo = 0;
    std::int32_t flag = 0;
    QString text;
    QString helpText;
    QString extraText;
};

/// One announcement of an error.
struct SErrorEntry
{
    /// The bits of `userValue` above the three of the path. The log file stores them and the GUI reads them.
    enum Bits : std::uint32_t {
        Lasting = 0x08,
        StillOn = 0x10,
        NotShown = 0x20,
        StillOnForGui = 0x40,
        FromFile = 0x80,
        NoPath = 0x100,
        ScpiOnly = 0x200
    };

    static SErrorEntry lasting(const ErrorDefinition& definition, int path, const QString& param);
    static SErrorEntry oneShot(const ErrorDefinition& definition, int path, const QString& param);

    bool has(Bits bit) const { return (userValue & bit) != 0; }
    bool repeats(const SErrorEntry& other) const;
    /// The path prefix and the shown text.
    QString message() const;
    QString scpiText() const;

    bool announced = false; ///< Handed to the platform or to the info texts.
    std::int32_t code = 0;
    std::int32_t path = TavPathNone;
    std::int32_t level = 0;
    std::int32_t scpiErrNo = 0;
    std::uint32_t userValue = 0;
    ErrorTime time;
    QString text;
    QString param;
    QString shownText;
    QString helpText;
    QString devDep; ///< The platform's text for the SCPI number.
    QString extraText;
};

} // namespace VqTolm
