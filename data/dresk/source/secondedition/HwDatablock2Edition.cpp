#include <dresk/HwDatablock2Edition.h>

#include "ImageCursor.h"

namespace VqTolm {

HwDatablock2Edition::HwDatablock2Edition() : HwDatablock(true, 0, checksum32End) {}

std::uint16_t HwDatablock2Edition::getNumberOfRows(std::uint32_t) const
{
    return field<std::uint16_t>(firstTableOffset() + SecondEdition::rowCountOffset);
}

std::uint16_t HwDatablock2Edition::getNumberOfColumns(std::uint32_t) const
{
    return field<std::uint16_t>(firstTableOffset() + SecondEdition::columnCountOffset);
}

float HwDatablock2Edition::getUpdateIndex() const
{
    return static_cast<float>(field<std::int16_t>(firstTableOffset() - sizeof(std::int16_t))) / 100;
}

ETypeId HwDatablock2Edition::getRowIdType() const
{
    return static_cast<ETypeId>(field<std::uint8_t>(firstTableOffset() + SecondEdition::rowIdTypeOffset));
}

ETypeId HwDatablock2Edition::getColumnIdType() const
{
    return static_cast<ETypeId>(field<std::uint8_t>(firstTableOffset() + SecondEdition::columnIdTypeOffset));
}

ETypeId HwDatablock2Edition::getColumnType(int column) const
{
    const std::size_t types = firstTableOffset() + SecondEdition::columnTypesOffset;
    return static_cast<ETypeId>(field<std::uint8_t>(types + static_cast<std::uint32_t>(column)));
}

std::uint8_t HwDatablock2Edition::size_in_byte(ETypeId type)
{
    return type == ETypeId::STRING ? 0 : static_cast<std::uint8_t>(typeInfoOf(type).size);
}

bool HwDatablock2Edition::setChecksum32(std::uint32_t value)
{
    storeField(checksum32Offset, value);
    return true;
}

std::size_t HwDatablock2Edition::firstTableOffset() const
{
    constexpr std::size_t compactTableOffset = 12;
    return isCompact() ? compactTableOffset : SecondEdition::firstTableOffset;
}

} // namespace VqTolm
