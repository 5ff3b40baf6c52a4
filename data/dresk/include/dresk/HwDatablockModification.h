#pragma once

#include <dresk/HwRecordDatablock.h>

namespace VqTolm {

struct HwSDatablockModification
{
    static constexpr unsigned entryCount = 10;

    HwSDatablockHeader header;
    std::uint16_t entries[entryCount]; ///< circular number in bits 0 to 13, action above
};
static_assert(sizeof(HwSDatablockModification) == 28);

using HwSDatablockModification110 = HwSDatablockModification;

/// Ten modifications made to a board. An index beyond them reads 0 and writes nothing.
class HwDatablockModification : public HwRecordDatablock<HwSDatablockModification>
{
public:
    using Record = HwSDatablockModification;

    HwDatablockModification();

    /// The whole entry.
    std::uint16_t getServiceCode(unsigned index) const;
    std::uint16_t getAction(unsigned index) const;
    std::uint16_t getCircularNr(unsigned index) const;
    void setServiceCode(std::uint16_t value, unsigned index);
    void setAction(std::uint16_t value, unsigned index);
    void setCircularNr(std::uint16_t value, unsigned index);

    /// 0 when taken, 1 when the record does not verify.
    int setBlock(const Record* record);
    void swapBlock(const Record* record);
    std::ostream& printToStream(std::ostream& os) const override;

protected:
    HwDatablockModification(HwEVariantEDresk id, const char* className);

private:
    HwEVariantEDresk m_kind;
    const char* m_className;
};

/// Ten more.
class HwDatablockModification110 : public HwDatablockModification
{
public:
    HwDatablockModification110();
};

/// Any number of 32-bit service codes. The image's length counts, not its size field.
class HwDatablockModification120 : public HwDatablock
{
public:
    HwDatablockModification120();

    std::uint32_t getNumberOfServiceCode() const;
    std::uint32_t getServiceCode(std::uint32_t index) const;

    /// The codes are read from the image on demand, so there is nothing to rebuild.
    void swapBlock() {}
    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
