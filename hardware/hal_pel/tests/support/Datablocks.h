#pragma once

#include <dresk/HwDatablock2Edition.h>
#include <dresk/HwDatablockIdent.h>

// Images for the virtual boards' memory chips.

namespace VqTolm::Testing {

inline const Bytes endMarker{0xFF, 0xFF, 0, 0};

inline Bytes identImage(const QString& name, std::uint32_t eepromSize = 2048)
{
    HwDatablockIdent ident;
    ident.setEepromSize(eepromSize);
    ident.setName(name);
    return ident.getImage();
}

/// A block whose payload is all `fill`, with both checksums right.
inline Bytes blockImage(std::uint16_t id, std::uint16_t size, std::uint8_t fill)
{
    Bytes image(size, fill);
    writeField(image, 0, HwSDatablockHeader{id, size, 0, 0});
    HwDatablock2Edition block;
    block.setDataWithoutChecksumCheck(image.data(), size);
    if (id >= blockIdOf(HwEVariantEDresk::FirstSecondEdition))
        block.setChecksum32(block.computeChecksum32());
    block.setChecksum(block.computeChecksum());
    return block.getImage();
}

/// A second-edition block that holds the marker of an event counter in place of its CRC, as a counter does whose
/// contents have changed since its CRC was made.
inline Bytes eventCounterImage(std::uint16_t id, std::uint16_t size)
{
    Bytes image = blockImage(id, size, 3);
    writeField(image, 8, std::uint32_t{readField<std::uint16_t>(HwDatablock::eventCountIdentifier, 0)} << 16 | size);
    HwDatablock block(true);
    block.setDataWithoutChecksumCheck(image.data(), size);
    block.setChecksum(block.computeChecksum());
    return block.getImage();
}

/// The image with one 16-bit word changed.
inline Bytes changed(Bytes image, std::size_t offset, std::uint16_t word)
{
    writeField(image, offset, word);
    return image;
}

inline Bytes joined(std::initializer_list<Bytes> images)
{
    Bytes all;
    for (const Bytes& image : images)
        all.insert(all.end(), image.begin(), image.end());
    return all;
}

/// For a store to take over.
inline HwDatablock* newBlock(const Bytes& image)
{
    auto* block = new HwDatablock(true);
    block->setDataWithoutChecksumCheck(image.data(), static_cast<std::uint32_t>(image.size()));
    return block;
}

} // namespace VqTolm::Testing
