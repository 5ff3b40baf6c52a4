#pragma once

#include <dresk/ETypeId.h>
#include <dresk/HwDatablock.h>
#include <dresk/HwSDataBlockCfg.h>
#include <dresk/IHwDatablockAccess.h>

#include <QMap>

namespace VqTolm {

/// The type of each column of a table, by column index.
using DatatypeMap2Print = QMap<unsigned int, ETypeId>;

/// A block that describes its own contents. After the common header come a CRC-32, an update index (i16, hundredths)
/// and tables, each of them:
///
///     rows u16, columns u16, row id type u8, column id type u8, one type u8 per column, padding,
///     row ids, padding, column ids, padding, cells row by row
///
/// Padding runs to the next multiple of 4 from the start of the image. An alignment word other than 0 announces the
/// compact layout, which has the update index at offset 10 and no padding.
class HwDatablock2Edition : public HwDatablock, public IHwDatablockAccess
{
public:
    HwDatablock2Edition();

    using HwDatablock::computeChecksum;
    using HwDatablock::computeChecksum32;
    using HwDatablock::getBlockSize;
    using HwDatablock::getData;
    using HwDatablock::setData;

    /// These four describe the first table and the whole image, whatever table is asked for.
    std::uint16_t getNumberOfRows(std::uint32_t table) const override;
    std::uint16_t getNumberOfColumns(std::uint32_t table) const override;
    char* getData(std::uint32_t) override { return getData(); }
    std::uint16_t getBlockSize(std::uint32_t) const override { return getBlockSize(); }

    bool setData(const QByteArray& image) override { return HwDatablock::setData(image); }
    std::uint16_t computeChecksum() const override { return HwDatablock::computeChecksum(); }
    std::uint32_t computeChecksum32() const override { return HwDatablock::computeChecksum32(); }
    std::uint32_t getId() const override { return HwDatablock::getId(); }
    bool setEepromAddress(std::uint32_t address) override { return HwDatablock::setEepromAddress(address); }
    bool setEepromSector(std::uint32_t sector) override { return HwDatablock::setEepromSector(sector); }
    std::uint32_t getEepromSector() const override { return HwDatablock::getEepromSector(); }
    std::uint32_t getImageLength() const override { return HwDatablock::getImageLength(); }
    float getUpdateIndex() const override;
    /// A list holds 32-bit words after the common header instead of tables.
    bool isListFormat() const override { return m_listFormat; }
    void setListFormat(bool listFormat) override { m_listFormat = listFormat; }

    /// Of the first table.
    ETypeId getRowIdType() const;
    ETypeId getColumnIdType() const;
    ETypeId getColumnType(int column) const;
    std::uint8_t getSizeOfRowIdType() const { return size_in_byte(getRowIdType()); }
    std::uint8_t getSizeOfColumnIdType() const { return size_in_byte(getColumnIdType()); }

    /// 0 for STRING, which has no fixed size.
    static std::uint8_t size_in_byte(ETypeId type);
    static const char* getTypeString(ETypeId type) { return typeInfoOf(type).name; }

    bool setChecksum32(std::uint32_t value);

    /// The two pages of tables print what the image holds, whatever its heads claim, and end with one line that says
    /// where the image held no more.
    virtual std::ostream& printToStream2Edition(std::ostream& os, const HwSDataBlockCfg& cfg) const;
    /// Every table that parses. The stream stays left-adjusted, in fixed notation with two decimals.
    std::ostream& printDebugPageComplete(std::ostream& os, const HwSDataBlockCfg& cfg) const;
    /// The first table, straight from the image.
    std::ostream& printDebugPageDetail(std::ostream& os, const HwSDataBlockCfg& cfg) const;
    std::ostream& printDebugPageSummary(std::ostream& os, const HwSDataBlockCfg& cfg) const;
    static std::ostream& printDebugPageHeading(std::ostream& os, bool summary);
    /// Prints the value at a position in the image and returns the position after it. Where the image holds no
    /// such value, nothing is printed and the position stays.
    const unsigned char* printDataTypeToStream(std::ostream& os, const unsigned char* position, ETypeId type) const;

private:
    bool isCompact() const { return getAlignment() != 0; }
    std::size_t firstTableOffset() const;

    bool m_listFormat = false;
};

} // namespace VqTolm
