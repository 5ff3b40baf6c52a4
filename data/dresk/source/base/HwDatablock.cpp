#include <dresk/HwDatablock.h>

#include "secondedition/ByteOrderWalk.h"

#include <dresk/HwDatablockOldStyleInterpreter.h>

#include <cstdio>
#include <ostream>

namespace VqTolm {

namespace {

constexpr std::size_t idOffset = offsetof(HwSDatablockHeader, id);
constexpr std::size_t sizeOffset = offsetof(HwSDatablockHeader, size);
constexpr std::size_t checksumOffset = offsetof(HwSDatablockHeader, checksum);
constexpr std::size_t alignmentOffset = offsetof(HwSDatablockHeader, alignment);
constexpr std::uint16_t endMarkerSize = 4;

} // namespace

HwDatablock::HwDatablock(bool stopConversionOnError) : HwDatablock(stopConversionOnError, 0, sizeof(HwSDatablockHeader))
{}

HwDatablock::HwDatablock(bool stopConversionOnError, std::uint16_t id, std::uint16_t size)
    : m_stopConversionOnError(stopConversionOnError), m_image(size)
{
    storeField(idOffset, id);
    storeField(sizeOffset, size);
}

std::uint32_t HwDatablock::getId() const
{
    return field<std::uint16_t>(idOffset);
}

std::uint16_t HwDatablock::getBlockSize() const
{
    return getId() == blockIdOf(HwEVariantEDresk::End) ? endMarkerSize : field<std::uint16_t>(sizeOffset);
}

std::uint16_t HwDatablock::getChecksum() const
{
    return field<std::uint16_t>(checksumOffset);
}

std::uint16_t HwDatablock::getAlignment() const
{
    return field<std::uint16_t>(alignmentOffset);
}

char* HwDatablock::getData()
{
    return reinterpret_cast<char*>(m_image.data());
}

QByteArray HwDatablock::getByteArrayData() const
{
    return {reinterpret_cast<const char*>(m_image.data()), static_cast<int>(m_image.size())};
}

std::uint32_t HwDatablock::getEepromAddress() const
{
    return m_eepromAddress;
}

std::uint32_t HwDatablock::getEepromSector() const
{
    return m_eepromSector;
}

HwEDataFormatTyp HwDatablock::getDataFormatTyp() const
{
    return m_dataFormat;
}

HwEDatablockClassTyp HwDatablock::getDatablockClassTyp() const
{
    return m_classTyp;
}

std::uint32_t HwDatablock::getMagicIdentifierEventCount() const
{
    return std::uint32_t{readField<std::uint16_t>(eventCountIdentifier, 0)} << 16 | getBlockSize();
}

bool HwDatablock::getStopConversionOnError() const
{
    return m_stopConversionOnError;
}

void HwDatablock::replaceDataInList(const HwDatablock* other)
{
    if (other)
        m_image = other->m_image;
}

void HwDatablock::setBlockId(std::uint16_t id)
{
    setField(idOffset, id);
}

void HwDatablock::setBlockSize(std::uint16_t size)
{
    setField(sizeOffset, size);
}

void HwDatablock::setBlockSizeWithoutCalcChecksumm(std::uint16_t size)
{
    storeField(sizeOffset, size);
}

void HwDatablock::setChecksum(std::uint16_t checksum)
{
    storeField(checksumOffset, checksum);
}

void HwDatablock::setAlignment(std::uint16_t alignment)
{
    setField(alignmentOffset, alignment);
}

bool HwDatablock::setData(const std::uint8_t* bytes, std::uint32_t count)
{
    return bytes && setDataWithoutChecksumCheck(bytes, count) && verifyChecksum();
}

bool HwDatablock::setData(const HwDatablock* other)
{
    return setDataWithoutChecksumCheck(other) && other->verifyChecksum();
}

bool HwDatablock::setData(const QByteArray& image)
{
    m_image.assign(image.begin(), image.end());
    return verifyChecksum();
}

bool HwDatablock::setDataWithoutChecksumCheck(const std::uint8_t* bytes, std::uint32_t count)
{
    // Through a copy, as the bytes may be part of the image.
    if (bytes)
        m_image = Bytes(bytes, bytes + count);
    return true;
}

bool HwDatablock::setDataWithoutChecksumCheck(const HwDatablock* other)
{
    if (!other)
        return false;
    m_image = other->m_image;
    m_dataFormat = other->m_dataFormat;
    return true;
}

bool HwDatablock::setHwDatablockFirmwareConform(HwDatablock* other)
{
    if (other) {
        swapDataTo(HwEDataFormatTyp::Intel, static_cast<std::uint16_t>(other->getId()), other);
        other->setDataFormatTyp(HwEDataFormatTyp::Intel);
        setData(other);
    }
    return false;
}

bool HwDatablock::setEepromAddress(std::uint32_t address)
{
    m_eepromAddress = address;
    return true;
}

bool HwDatablock::setEepromSector(std::uint32_t sector)
{
    m_eepromSector = sector;
    return true;
}

bool HwDatablock::setDataFormatTyp(HwEDataFormatTyp format)
{
    m_dataFormat = format;
    return true;
}

bool HwDatablock::setDatablockClassTyp(HwEDatablockClassTyp classTyp)
{
    m_classTyp = classTyp;
    return true;
}

void HwDatablock::resizeData(std::uint32_t length)
{
    m_image.resize(length);
    m_image.shrink_to_fit();
}

void HwDatablock::swapDataTo(HwEDataFormatTyp target, std::uint16_t id, HwDatablock* block)
{
    if (!block || block->m_dataFormat == target)
        return;

    // The CRC is taken over the Intel form, so it tells a second-edition block in either order.
    const bool isSecondEdition =
        block->m_dataFormat == HwEDataFormatTyp::Ppc
            ? block->getId() >= blockIdOf(HwEVariantEDresk::FirstSecondEdition) || block->acceptChecksum32()
            : block->m_dataFormat == HwEDataFormatTyp::Intel && block->verifyChecksum32();
    if (isSecondEdition)
        block->swapBlock(target, id, block);
    else
        HwDatablockOldStyleInterpreter::swapHwDatablock(target, id, block);
}

void HwDatablock::swapBlock(HwEDataFormatTyp target, std::uint16_t, HwDatablock*)
{
    if (target == m_dataFormat)
        return;
    reverseByteOrder(m_image, m_dataFormat);
    m_dataFormat = target;
}

std::ostream& HwDatablock::printToStream(std::ostream& os) const
{
    constexpr std::size_t bytesPerLine = 60;
    os << std::hex << std::endl;
    for (std::size_t index = 0; index < m_image.size(); ++index) {
        if (index > 1 && index % bytesPerLine == 1)
            os << std::endl;
        os << unsigned{m_image[index]};
    }
    return os << std::endl;
}

void HwDatablock::printHexDump(const char* bytes, std::uint32_t count)
{
    constexpr std::uint32_t bytesPerLine = 16;
    for (std::uint32_t index = 0; index < count; ++index)
        std::printf("%02x %s", static_cast<std::uint8_t>(bytes[index]), (index + 1) % bytesPerLine == 0 ? "\n" : "");
    std::printf("\n");
}

} // namespace VqTolm
