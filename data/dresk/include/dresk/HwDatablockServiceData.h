#pragma once

#include <dresk/HwRecordDatablock.h>

namespace VqTolm {

struct HwSDatablockServiceData
{
    HwSDatablockHeader header;
    std::array<char, 6> department;
    std::uint16_t serviceDate; ///< day in bits 0 to 4, month in bits 5 to 8, years since 1980 above
    std::uint32_t opTime;      ///< hours in bits 0 to 17, turn-on count above
    std::uint16_t repairNumber;
    std::uint16_t serviceCode;
};
static_assert(sizeof(HwSDatablockServiceData) == 24);

/// The record of one visit to the service department.
class HwDatablockServiceData : public HwRecordDatablock<HwSDatablockServiceData>
{
public:
    using Record = HwSDatablockServiceData;

    explicit HwDatablockServiceData(HwEVariantEDresk id = HwEVariantEDresk::None);

    std::uint32_t getServiceDataId() const { return getId(); }
    /// Six characters without a terminator.
    const char* getDepartment() const;
    void setDepartment(const char* department);

    std::uint16_t getServiceDate() const { return get(&Record::serviceDate); }
    void setServiceDate(std::uint16_t value) { set(&Record::serviceDate, value); }
    unsigned getServiceDateDay() const;
    unsigned getServiceDateMonth() const;
    unsigned getServiceDateYear() const;
    void setServiceDateDay(unsigned day);
    void setServiceDateMonth(unsigned month);
    void setServiceDateYear(unsigned year);

    std::uint32_t getOpTime() const { return get(&Record::opTime); }
    void setOpTime(std::uint32_t value) { set(&Record::opTime, value); }
    std::uint32_t getOpTimeHours() const;
    std::uint32_t getOpTimeTurnOn() const;
    void setOpTimeHours(std::uint32_t hours);
    void setOpTimeTurnOn(std::uint32_t count);

    std::uint16_t getRepairNumber() const { return get(&Record::repairNumber); }
    void setRepairNumber(std::uint16_t value) { set(&Record::repairNumber, value); }
    std::uint16_t getServiceCode() const { return get(&Record::serviceCode); }
    void setServiceCode(std::uint16_t value) { set(&Record::serviceCode, value); }

    /// 0 when taken, 1 when the record does not verify.
    int setBlock(const Record* record);
    void swapBlock(const Record* record);
    std::ostream& printToStream(std::ostream& os) const override;
};

} // namespace VqTolm
