#pragma once

#include <dresk/HwObject.h>
#include <hal_common/accessors/IHwCommonStatisticData.h>

namespace VqTolm {

class HwCommonStatisticData : public IHwCommonStatisticData, public HwObject
{
public:
    /// An instrument has one set of counters, whatever the instance.
    explicit HwCommonStatisticData(int /*instance*/) {}

    int getCommonStatisticData(HwEVariantEDresk id, void* buffer, unsigned size, bool& found) override;
    int setCommonStatisticData(HwEVariantEDresk id, void* block, unsigned size) override;
    int delDriCommonStatisticData(HwEVariantEDresk id) override;
};

} // namespace VqTolm
