/*
 * Binds the shared reference calibration accessor to the OCXO board and its block; reading,
 * counting and writing values are all inherited.
 */
#pragma once

#include "accessors/HwReferenceCalAccessor.h"

#include <dresk/instruments/PelBlocks.h>
#include <hal_common/accessors/IHwDatablockPelOcxo.h>

namespace VqTolm {

class HwDatablockPelOcxo : public HwReferenceCalAccessor<IHwDatablockPelOcxo, HwDatablockPelOcxoRefCalValue>
{
public:
    explicit HwDatablockPelOcxo(HwEDeviceInstance instance)
        : HwReferenceCalAccessor("HwDatablockPelOcxo", HwEDeviceBoard::OCXO, instance)
    {}
};

} // namespace VqTolm
