#include <hal_common/repository/HwRepositoryBase.h>

#include <hal_common/repository/HalTrace.h>

namespace VqTolm {

void HwRepositoryBase::getSerialNumberValue(std::uint32_t* value)
{
    if (value)
        *value = getSerialNumber().toUInt();
}

void HwRepositoryBase::setExtInstTriggerPolarity()
{
    standardErrorPrintf("HwRepositoryBase::setExtInstTriggerPolarity():: NOT SUPPORTED FOR THIS DEVICE, use interrupt "
                        "handler directly!\n");
}

} // namespace VqTolm
