#pragma once

#include <QStringList>
#include <QVector>

#include <cstdint>

namespace VqTolm {

/// One table of a calibration file, all of it as texts.
class CalibEpromBlock
{
public:
    CalibEpromBlock() = default;
    CalibEpromBlock(const CalibEpromBlock&) = default;
    CalibEpromBlock& operator=(const CalibEpromBlock&) = default;
    virtual ~CalibEpromBlock() = default;

    /// As the file announced them. The writers count the identifiers instead.
    std::uint32_t columnCount = 0;
    std::uint32_t rowCount = 0;
    QString rowIdType = QStringLiteral("NONE");
    QString columnIdType = QStringLiteral("NONE");
    QString format = QStringLiteral("NONE");
    bool used = false;
    QStringList rowIds;
    QStringList columnIds;
    QStringList types;         ///< one type word per column
    QVector<QStringList> data; ///< one list per column
};

} // namespace VqTolm
