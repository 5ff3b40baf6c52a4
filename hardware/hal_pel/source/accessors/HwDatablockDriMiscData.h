#pragma once

#include <dresk/HwObject.h>
#include <hal/HwEnumerations.h>
#include <hal_common/accessors/IHwDatablockDriMiscData.h>

namespace VqTolm {

class IHwVariantEeprom;

/// Keeps no copy: every operation goes to the store.
class HwDatablockDriMiscData : public IHwDatablockDriMiscData, private HwObject
{
public:
    explicit HwDatablockDriMiscData(HwEDeviceBoard board);

    int getDriMiscData(HwEVariantEDresk id, void* buffer, unsigned size, int page) override;
    int setDriMiscData(HwEVariantEDresk id, void* data, unsigned size, int page) override;
    int delDriMiscData(HwEVariantEDresk id) override;

private:
    /// Null, with the reason reported, when the block cannot be reached.
    IHwVariantEeprom* storeOf(HwEVariantEDresk id, const char* operation) const;

    HwEDeviceBoard m_board;
    std::uint32_t m_family;
};

} // namespace VqTolm
