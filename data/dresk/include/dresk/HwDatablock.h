#pragma once

#include <common/Bytes.h>
#include <dresk/DatablockTypes.h>
#include <dresk/HwObject.h>

#include <QByteArray>

#include <array>
#include <iosfwd>

namespace VqTolm {

/// One block of an EEPROM: an image of header and payload, and where it is stored.
///
/// An image comes from a device, so its length need not agree with its size field or with the layout of its class.
/// Copies are deep. A block is not locked.
class HwDatablock : public HwObject
{
public:
    /// For the reflected CRC-32 of IEEE 802.3.
    static const std::array<std::uint32_t, 256> sTable;
    static constexpr char eventCountIdentifier[] = "-EVENT--COUNTER-";

    explicit HwDatablock(bool stopConversionOnError);

    /// The checksum that makes the words add up to 0. The stored checksum counts as 0 and is left alone.
    virtual std::uint16_t computeChecksum(const std::uint16_t* words, std::uint16_t byteCount) const;
    virtual std::uint16_t computeChecksum() const;

    virtual std::uint32_t getId() const;
    /// The size field. getImageLength() tells how many bytes there really are.
    virtual std::uint16_t getBlockSize() const;
    virtual std::uint16_t getChecksum() const;
    virtual std::uint16_t getAlignment() const;
    /// Valid until the image is replaced or resized.
    virtual char* getData();
    virtual QByteArray getByteArrayData() const;
    virtual std::uint32_t getEepromAddress() const;
    virtual std::uint32_t getEepromSector() const;
    virtual HwEDataFormatTyp getDataFormatTyp() const;
    virtual HwEDatablockClassTyp getDatablockClassTyp() const;
    /// What an event counter stores in place of a CRC, as its contents change without the header being rewritten.
    virtual std::uint32_t getMagicIdentifierEventCount() const;
    virtual bool getStopConversionOnError() const;

    /// Takes the other block's image and nothing else.
    virtual void replaceDataInList(const HwDatablock* other);

    virtual bool verifyChecksum(const std::uint16_t* words, std::uint16_t byteCount, bool) const;
    virtual bool verifyChecksum() const;

    virtual void setBlockId(std::uint16_t id);
    virtual void setBlockSize(std::uint16_t size);
    virtual void setBlockSizeWithoutCalcChecksumm(std::uint16_t size);
    virtual void setChecksum(std::uint16_t checksum);
    virtual void setAlignment(std::uint16_t alignment);

    /// These take the image whether it verifies or not, and return the verdict.
    virtual bool setData(const std::uint8_t* bytes, std::uint32_t count);
    virtual bool setData(const HwDatablock* other);
    virtual bool setData(const QByteArray& image);
    virtual bool setDataWithoutChecksumCheck(const std::uint8_t* bytes, std::uint32_t count);
    virtual bool setDataWithoutChecksumCheck(const HwDatablock* other);
    /// Converts the other block to Intel order and takes its image. Always false.
    virtual bool setHwDatablockFirmwareConform(HwDatablock* other);

    virtual bool setEepromAddress(std::uint32_t address);
    virtual bool setEepromSector(std::uint32_t sector);
    virtual bool setDataFormatTyp(HwEDataFormatTyp format);
    virtual bool setDatablockClassTyp(HwEDatablockClassTyp classTyp);
    /// Changes the image's length and no header field. New bytes are 0.
    virtual void resizeData(std::uint32_t length);

    /// The image in hexadecimal. The stream stays in that base.
    virtual std::ostream& printToStream(std::ostream& os) const;

    const Bytes& getImage() const { return m_image; }
    std::uint32_t getImageLength() const { return static_cast<std::uint32_t>(m_image.size()); }
    void setDatablockToCorrupt(bool corrupt) { m_corrupt = corrupt; }
    bool isDatablockCorrupt() const { return m_corrupt; }

    std::uint32_t getChecksum32() const;
    /// Over the Intel form, without bytes 4 to 11: checksum, alignment and the CRC itself.
    std::uint32_t computeChecksum32(const std::uint8_t* bytes, std::uint32_t count) const;
    std::uint32_t computeChecksum32() const;
    /// Also accepts the marker of an event counter, and then gives the block that class.
    bool verifyChecksum32();
    bool verifyChecksum32(const std::uint8_t* bytes, std::uint32_t count) const;

    /// Converts a block of any kind. One with an unknown layout stays as it is.
    static void swapDataTo(HwEDataFormatTyp target, std::uint16_t id, HwDatablock* block);
    /// Converts this block as a second-edition block.
    void swapBlock(HwEDataFormatTyp target, std::uint16_t, HwDatablock*);

    // The processor's order is that of the images, so single fields need no conversion.
    static std::uint16_t swapIfPpc(std::uint16_t value) { return value; }
    static std::uint32_t swapLongIfPpc(std::uint32_t value) { return value; }
    template <typename T>
    static void SwapIntel2Ppc(T&)
    {}
    static void SwapCharString(char*, std::uint32_t) {}

    static void printHexDump(const char* bytes, std::uint32_t count);
    static void registerErrors();

protected:
    static constexpr std::size_t checksum32Offset = 8;
    static constexpr std::size_t checksum32End = 12;

    /// An image of `size` zero bytes with identifier and size filled in. Its checksum is 0 until a setter runs.
    HwDatablock(bool stopConversionOnError, std::uint16_t id, std::uint16_t size);

    /// 0 for a field that does not lie wholly inside the image.
    template <typename T>
    T field(std::size_t offset) const
    {
        return readField<T>(m_image, offset);
    }

    /// A field that does not lie wholly inside the image is dropped, and the result is false.
    template <typename T>
    bool storeField(std::size_t offset, const T& value)
    {
        return writeField<T>(m_image, offset, value);
    }

    /// Stores the field and brings the checksum up to date.
    template <typename T>
    void setField(std::size_t offset, const T& value)
    {
        if (storeField<T>(offset, value))
            refreshChecksum();
    }

    void refreshChecksum() { setChecksum(computeChecksum()); }

private:
    std::uint16_t checkedSize(const char* operation) const;
    Bytes imageInIntelOrder() const;
    bool acceptChecksum32();
    void traceWrongChecksum() const;

    bool m_stopConversionOnError;
    std::uint32_t m_eepromAddress = 0;
    std::uint32_t m_eepromSector = 0;
    HwEDataFormatTyp m_dataFormat = HwEDataFormatTyp::Intel;
    HwEDatablockClassTyp m_classTyp = HwEDatablockClassTyp::Standard;
    bool m_corrupt = false;
    Bytes m_image;
};

/// Writes to standard error behind a red "Error:", to the error log if one is open, and to the log history.
[[gnu::format(printf, 1, 2)]] void datablockErrorPrintf(const char* format, ...);

} // namespace VqTolm
