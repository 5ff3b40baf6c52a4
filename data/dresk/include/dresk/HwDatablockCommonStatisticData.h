#pragma once

#include <dresk/HwRecordDatablock.h>

namespace VqTolm {

struct HwSDatablockCommonStatisticData
{
    static constexpr std::uint32_t capacity = 512;

    HwSDatablockHeader header;
    std::uint32_t length;
    std::uint8_t data[capacity];
};
static_assert(sizeof(HwSDatablockCommonStatisticData) == 524);

/// A counter of the instrument, or its backup. The store accepts these blocks without looking at their checksum.
class HwDatablockCommonStatisticData : public HwRecordDatablock<HwSDatablockCommonStatisticData>
{
public:
    using Record = HwSDatablockCommonStatisticData;

    explicit HwDatablockCommonStatisticData(int id);

    int getInstance() const { return m_instance; }
    /// The stored length, limited to the capacity and to what the image holds.
    std::uint32_t getCommonStatisticDataLength() const;
    const std::uint8_t* getCommonStatisticData(std::uint32_t* length) const;
    /// Keeps what fits. The checksum is not refreshed.
    void setCommonStatisticData(const std::uint8_t* bytes, std::uint32_t count);

    /// Takes every record without a check and returns 0. Without a record it changes nothing, reports it as the other
    /// blocks report a record they refuse, and returns 1.
    int setBlock(const Record* record);
    void swapBlock(const Record* record);
    std::ostream& printToStream(std::ostream& os) const override;

private:
    std::uint32_t room() const;

    int m_instance;
};

} // namespace VqTolm
