#pragma once

#include "modulation/HwPelModControl.h"
#include "modulation/HwPelModGains.h"
#include "modulation/HwPelModLevelControl.h"
#include "modulation/HwPelModLfGenerators.h"
#include "modulation/HwPelModNoise.h"
#include "modulation/HwPelModPath.h"
#include "modulation/HwPelModPulse.h"
#include "modulation/HwPelModRam.h"
#include "modulation/HwPelModSynthesis.h"

namespace VqTolm {

/// The driver of the modulation board's FPGA: its blocks, and what concerns all of them.
class HwPelMod : public HwPelModControl,
                 public HwPelModSynthesis,
                 public HwPelModLfGenerators,
                 public HwPelModGains,
                 public HwPelModPath,
                 public HwPelModNoise,
                 public HwPelModPulse,
                 public HwPelModLevelControl,
                 public HwPelModRam
{
public:
    explicit HwPelMod(IHwRepository* repository) : HwPelModRegisters(repository) {}

    /// Resets the FPGA and writes the start-up image, which the shadow registers do not learn of. Fails only when a
    /// write of the image does; on a board that is not booted none is tried.
    int initFPGA() override;
    int resetPelMod() override;
    int triggerPelMod() override;

private:
    bool writeStartUpImage();
};

} // namespace VqTolm
