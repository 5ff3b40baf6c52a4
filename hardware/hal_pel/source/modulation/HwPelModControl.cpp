/*
 * Sets and clears run bits from two different starting points: setting adds to the bits gathered
 * in runBitShadowMem, clearing starts from what getPrgRun() returns.
 */
#include "modulation/HwPelModControl.h"

namespace VqTolm {

int HwPelModControl::setPrgRun(PRG_RUN_ENUM& bits)
{
    const int limited = runBits(bits).limit();
    // Setting 0x0001, resetting it and then setting 0x0002 writes 0x0003, because resetPrgRun()
    // leaves runBitShadowMem alone.
    const std::uint32_t accumulated = runBits(runBitShadowMem).placed() | runBits(bits).placed();
    runBitShadowMem = PRG_RUN_ENUM{accumulated};
    return limited | write(run, accumulated);
}

int HwPelModControl::resetPrgRun(PRG_RUN_ENUM& bits)
{
    PRG_RUN_ENUM current{};
    const int result = runBits(bits).limit() | getPrgRun(current);
    // A register made from the address alone has no stored copy to update. With 0x0007 stored,
    // resetting 0x0002 writes 0x0005 and the copy stays 0x0007.
    return result | write(ModRegister{run.address}, static_cast<std::uint32_t>(current) & ~runBits(bits).placed());
}

} // namespace VqTolm
