#pragma once

#include <common/Bytes.h>
#include <harnak/CalibFileParser.h>
#include <testing/Files.h>

#include <gtest/gtest.h>

// For test programs that link Harnak.

namespace VqTolm::Testing {

/// One set of a calibration file with this text.
inline CalibFileParser parseCalibText(const QByteArray& text, const QString& identifier)
{
    const TemporaryFolder folder;
    writeFile(folder.path("set.txt"), text);
    return {folder.path("set.txt"), identifier};
}

/// The text of one table. Each row is its identifier and its values.
inline QByteArray calibTable(const QByteArray& rowIdType, const QByteArray& columnIdType, const QByteArray& columnIds,
                             const QByteArray& types, const QByteArrayList& rows)
{
    QByteArray text = "ROWS: " + QByteArray::number(rows.size()) +
                      "\nCOLUMNS: " + QByteArray::number(types.count(' ') + 1) + "\nROW_ID_TYPE: " + rowIdType +
                      "\nCOLUMN_ID_TYPE: " + columnIdType + "\nDESC: " + columnIds + "\nTYPE: " + types + '\n';
    for (const QByteArray& row : rows)
        text += "row: " + row + '\n';
    return text;
}

/// A set of these tables, with update index 1.05.
inline CalibFileParser calibSet(const QByteArray& tables, int blockId = 21000)
{
    const QByteArray identifier = "USER_" + QByteArray::number(blockId);
    return parseCalibText("ID: " + identifier + "\nUPDATE_INDEX: 01.05\n" + tables, identifier);
}

/// The same as a datablock image, without padding at its end.
inline Bytes calibImage(const QByteArray& tables, int blockId = 21000)
{
    Bytes image;
    EXPECT_TRUE(calibSet(tables, blockId).writeToEepromFile(image, false, false, false, false));
    return image;
}

} // namespace VqTolm::Testing
