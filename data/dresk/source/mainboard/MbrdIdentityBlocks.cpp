#include <dresk/mainboard/MbrdIdentityBlocks.h>

#include "shapes/BlockDump.h"

namespace VqTolm {

namespace {

constexpr std::size_t modelLength = sizeof(HwSDatablockMbrdModel::model);
constexpr std::size_t lastModelByte = modelLength - 1;

} // namespace

HwDatablockMbrdModel::HwDatablockMbrdModel() : HwStructDatablock({12001, "   HwDatablockMbrdModel"}, false) {}

std::ostream& HwDatablockMbrdModel::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das ist der Modellname des TAV`s")
        .id("GENERATOR_MODEL")
        .line("MODEL:           ", getModel().toLatin1().constData())
        .end();
}

std::string HwDatablockMbrdModel::modelBytes() const
{
    const Bytes& image = getImage();
    const auto start = image.begin() + static_cast<std::ptrdiff_t>(std::min(image.size(), offsetof(Record, model)));
    return {start, std::find(start, image.end(), 0)};
}

QString HwDatablockMbrdModel::getModel() const
{
    return QString::fromStdString(modelBytes()).left(modelLength);
}

void HwDatablockMbrdModel::putModel(const std::string& text)
{
    const std::size_t length = std::strlen(text.c_str());
    for (std::size_t i = 0; i < lastModelByte; ++i)
        put(&Record::model, i < length ? text[i] : '\0', i);
}

void HwDatablockMbrdModel::setModel(const QString& model)
{
    // The EEPROM holds the text in the local 8-bit encoding, which is Latin-1.
    putModel(model.toLatin1().constData());
    refreshChecksum();
}

int HwDatablockMbrdModel::setBlock(const Record* record)
{
    const char last = get(&Record::model, lastModelByte);
    if (takeRecord(record) == recordRefused)
        return recordRefused;
    putModel(modelBytes());
    put(&Record::model, last, lastModelByte);
    return recordTaken;
}

void HwDatablockMbrdModel::swapBlock(const Record* record)
{
    overwrite(record, offsetof(Record, model) + lastModelByte);
    putModel(modelBytes());
    clearAlignment();
}

HwDatablockMbrdSerialNumber::HwDatablockMbrdSerialNumber()
    : HwStructDatablock({12000, "   HwSDatablockMbrdSerialNumber"})
{}

std::ostream& HwDatablockMbrdSerialNumber::printToStream(std::ostream& os) const
{
    return BlockDump(os, *this)
        .line("# Das ist die Seriennummer des DRI`s")
        .id("SERIAL_NUMBER")
        .number("SN:              ", getSerialNumber())
        .end();
}

void HwDatablockMbrdSerialNumber::swapBlock(const Record* record)
{
    overwrite(record, sizeof(Record));
    clearAlignment();
}

HwDatablockGivMbrdPllDacCalibValue::HwDatablockGivMbrdPllDacCalibValue()
    : HwAdjustmentDatablock({{12280, "   HwDatablockGivMbrdPllDacCalibValue", AcceptsByHeader | TakesAlignment},
                             "# Einstellwert fuer den PLL-DAC bewirkt genaue Einstellung der Referenzfrequenz\n"
                             "# Wertebereich: 0..3FFh (0..1023) entspricht Frequenz 10MHz +/-150Hz",
                             "GIV_MBRD_PLL_DAC_VALUE",
                             -1,
                             "Giv Mbrd Pll Dac Reference value failed"})
{}

} // namespace VqTolm
