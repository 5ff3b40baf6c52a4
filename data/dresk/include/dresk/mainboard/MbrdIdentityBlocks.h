#pragma once

#include <dresk/shapes/HwSingleValueDatablock.h>

#include <QString>

// What makes a mainboard one instrument's: model name, serial number and the adjustment of its reference.

namespace VqTolm {

struct HwSDatablockMbrdModel
{
    HwSDatablockHeader header;
    char model[32]; ///< UTF-8; terminated when it is shorter
};
static_assert(sizeof(HwSDatablockMbrdModel) == 40);

class HwDatablockMbrdModel : public HwStructDatablock<HwSDatablockMbrdModel>
{
public:
    HwDatablockMbrdModel();

    QString getModel() const;
    /// Stores at most 31 bytes.
    void setModel(const QString& model);

    int setBlock(const Record* record);
    /// Takes the record unchecked, with its size word.
    void swapBlock(const Record* record);

    std::ostream& printToStream(std::ostream& os) const override;

private:
    /// Pads with NULs. The last byte of the field is never written.
    void putModel(const std::string& text);
    std::string modelBytes() const;
};

struct HwSDatablockMbrdSerialNumber
{
    HwSDatablockHeader header;
    std::uint32_t serialNumber;
};
static_assert(sizeof(HwSDatablockMbrdSerialNumber) == 12);

class HwDatablockMbrdSerialNumber : public HwStructDatablock<HwSDatablockMbrdSerialNumber>
{
public:
    HwDatablockMbrdSerialNumber();

    unsigned getSerialNumber() const { return get(&Record::serialNumber); }
    void setSerialNumber(unsigned value) { set(&Record::serialNumber, value); }

    /// Takes the record unchecked, with its size word.
    void swapBlock(const Record* record);

    std::ostream& printToStream(std::ostream& os) const override;
};

using HwSDatablockGivMbrdPllDacCalibValue = HwSSingleValue;

/// The setting of the Giv model's PLL DAC: 0 to 1023 for 10 MHz +/- 150 Hz.
class HwDatablockGivMbrdPllDacCalibValue : public HwAdjustmentDatablock
{
public:
    HwDatablockGivMbrdPllDacCalibValue();

    int getGivMbrdPllDacCalibValue(unsigned char index) const { return value(index); }
    int setGivMbrdPllDacCalibValue(int value, unsigned char index) { return storeValue(value, index); }
};

} // namespace VqTolm
