/*
 * Binds the shared reference calibration accessor to the FSYN board and its TCXO block; reading,
 * counting and writing values are all inherited.
 */
#pragma once

#include "accessors/HwReferenceCalAccessor.h"

#include <dresk/modules/SynthesizerBlocks.h>
#include <hal_common/accessors/IHwDatablockFsyn.h>

namespace VqTolm {

class HwDatablockFsyn : public HwReferenceCalAccessor<IHwDatablockFsyn, HwDatablockFsynTcxoRefCalValue>
{
public:
    explicit HwDatablockFsyn(HwEDeviceInstance instance)
        : HwReferenceCalAccessor("HwDatablockFsyn", HwEDeviceBoard::FSYN, instance)
    {}
};

} // namespace VqTolm
