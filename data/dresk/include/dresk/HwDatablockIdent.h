#pragma once

#include <dresk/HwRecordDatablock.h>

namespace VqTolm {

struct HwSDatablockIdent
{
    HwSDatablockHeader header;
    std::uint32_t eepromSize; ///< in bytes
    std::uint32_t partNumber;
    std::uint8_t variant;
    std::uint8_t hardwareCode;
    std::uint16_t productIndex; ///< in hundredths
    std::uint32_t serialNumber;
    std::uint16_t productDate; ///< day in bits 0 to 4, month in bits 5 to 8, years since 1980 above
    std::uint16_t readCode;
    std::uint16_t testInstruction; ///< in hundredths
    std::array<char, 14> name;     ///< filled up with NUL; a full name has none
};
static_assert(sizeof(HwSDatablockIdent) == 44);

using HwSDatablockMiscIdent = HwSDatablockIdent;

/// The fields that say which board an EEPROM belongs to.
class HwDatablockIdentBase : public HwRecordDatablock<HwSDatablockIdent>
{
public:
    using Record = HwSDatablockIdent;

    std::uint32_t getEepromSize() const { return get(&Record::eepromSize); }
    void setEepromSize(std::uint32_t value) { set(&Record::eepromSize, value); }
    std::uint32_t getPartNumber() const { return get(&Record::partNumber); }
    void setPartNumber(std::uint32_t value) { set(&Record::partNumber, value); }
    std::uint8_t getVariant() const { return get(&Record::variant); }
    void setVariant(std::uint8_t value) { set(&Record::variant, value); }
    std::uint8_t getHardwareCode() const { return get(&Record::hardwareCode); }
    void setHardwareCode(std::uint8_t value) { set(&Record::hardwareCode, value); }
    std::uint16_t getProductIndex() const { return get(&Record::productIndex); }
    void setProductIndex(std::uint16_t value) { set(&Record::productIndex, value); }
    std::uint32_t getSerialNumber() const { return get(&Record::serialNumber); }
    void setSerialNumber(std::uint32_t value) { set(&Record::serialNumber, value); }
    std::uint16_t getProductDate() const { return get(&Record::productDate); }
    void setProductDate(std::uint16_t value) { set(&Record::productDate, value); }
    std::uint16_t getReadCode() const { return get(&Record::readCode); }
    void setReadCode(std::uint16_t value) { set(&Record::readCode, value); }
    std::uint16_t getTestInstruction() const { return get(&Record::testInstruction); }
    void setTestInstruction(std::uint16_t value) { set(&Record::testInstruction, value); }
    QString getName() const;
    void setName(const QString& name);

    void swapBlock(const Record* record);

protected:
    using HwRecordDatablock::HwRecordDatablock;

    int loadIdentity(const Record* record, const char* className);
    /// From the part number to the name, whose line is left open.
    void printIdentity(std::ostream& os) const;
};

/// The first block of every EEPROM.
class HwDatablockIdent : public HwDatablockIdentBase
{
public:
    HwDatablockIdent();

    /// 0 when taken, 1 when the record does not verify.
    int setBlock(const HwSDatablockIdent* record);
    std::ostream& printToStream(std::ostream& os) const override;
};

/// The identity of a module that has no EEPROM of its own.
class HwDatablockMiscIdent : public HwDatablockIdentBase
{
public:
    explicit HwDatablockMiscIdent(HwEVariantEDresk id);

    HwEVariantEDresk getMiscBlockId() const { return m_miscBlockId; }
    /// 0 when taken, 1 when the record does not verify.
    int setBlock(const HwSDatablockMiscIdent* record);
    std::ostream& printToStream(std::ostream& os) const override;

private:
    HwEVariantEDresk m_miscBlockId;
};

} // namespace VqTolm
