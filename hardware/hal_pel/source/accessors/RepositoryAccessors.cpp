// The repository's factories of the typed datablock accessors.

#include "repository/HwRepositoryImplementationPEL.h"

#include "accessors/HwDatablockAdu.h"
#include "accessors/HwDatablockDriMiscData.h"
#include "accessors/HwDatablockExtCalUserData.h"
#include "accessors/HwDatablockFsyn.h"
#include "accessors/HwDatablockPelDconData.h"
#include "accessors/HwDatablockPelDetDataInterface.h"
#include "accessors/HwDatablockPelDetLimiterMaxVolt.h"
#include "accessors/HwDatablockPelExtLoopGainData.h"
#include "accessors/HwDatablockPelMwIfAttCal.h"
#include "accessors/HwDatablockPelMwIfExtLevCal.h"
#include "accessors/HwDatablockPelOcxo.h"

#include <hal_common/accessors/HwCommonStatisticData.h>
#include <hal_common/repository/HwFactory.h>

namespace VqTolm {

using Repository = HwRepositoryImplementationPEL;

// Every create function here has a destroy partner that names the same concrete class. The caller
// holds the accessor in between and hands it back through that partner.
IHwCommonStatisticData* Repository::createHwCommonStatisticData(int board)
{
    return createHwObject<HwCommonStatisticData>(board);
}

// The accessor arrives as an interface pointer, so the concrete class has to be named as the
// template argument. A change of class in the create function must be repeated here.
void Repository::destroyHwCommonStatisticData(IHwCommonStatisticData* accessor)
{
    destroyHwObject<HwCommonStatisticData>(accessor);
}

IHwDatablockFsyn* Repository::createHwDatablockFsyn(std::uint32_t instance)
{
    // The constructor takes the enumeration, so the plain number from the interface is converted
    // here, without a range check.
    return createHwObject<HwDatablockFsyn>(static_cast<HwEDeviceInstance>(instance));
}

void Repository::destroyHwDatablockFsyn(IHwDatablockFsyn* accessor)
{
    destroyHwObject<HwDatablockFsyn>(accessor);
}

IHwDatablockPelOcxo* Repository::createHwDatablockPelOcxo(std::uint32_t instance)
{
    return createHwObject<HwDatablockPelOcxo>(static_cast<HwEDeviceInstance>(instance));
}

void Repository::destroyHwDatablockPelOcxo(IHwDatablockPelOcxo* accessor)
{
    destroyHwObject<HwDatablockPelOcxo>(accessor);
}

IHwDatablockAdu* Repository::createHwDatablockAdu(int instance)
{
    return createHwObject<HwDatablockAdu>(instance);
}

void Repository::destroyHwDatablockAdu(IHwDatablockAdu* accessor)
{
    destroyHwObject<HwDatablockAdu>(accessor);
}

// No cast is needed, because this constructor takes the number and converts it itself.
IHwDatablockPelDetLimiterMaxVolt* Repository::createHwDatablockPelDetLimiterMaxVolt(std::uint32_t instance)
{
    return createHwObject<HwDatablockPelDetLimiterMaxVolt>(instance);
}

void Repository::destroyHwDatablockPelDetLimiterMaxVolt(IHwDatablockPelDetLimiterMaxVolt* accessor)
{
    destroyHwObject<HwDatablockPelDetLimiterMaxVolt>(accessor);
}

// There is no instance to choose: the constructor always addresses MWIF instance 0.
IHwDatablockPelMwIfExtLevCal* Repository::createHwDatablockPelMwIfExtLevCal()
{
    return createHwObject<HwDatablockPelMwIfExtLevCal>();
}

void Repository::destroyHwDatablockPelMwIfExtLevCal(IHwDatablockPelMwIfExtLevCal* accessor)
{
    destroyHwObject<HwDatablockPelMwIfExtLevCal>(accessor);
}

// On another device family the constructor skips the load, but the object is built all the same.
// Missing data therefore shows in the getters' found and not in the returned pointer.
IHwDatablockPelMwIfAttCal* Repository::createHwDatablockPelMwIfAttCal()
{
    return createHwObject<HwDatablockPelMwIfAttCal>();
}

void Repository::destroyHwDatablockPelMwIfAttCal(IHwDatablockPelMwIfAttCal* accessor)
{
    destroyHwObject<HwDatablockPelMwIfAttCal>(accessor);
}

IHwDatablockPelExtLoopGainData* Repository::createHwDatablockPelExtLoopGainData()
{
    return createHwObject<HwDatablockPelExtLoopGainData>();
}

void Repository::destroyHwDatablockPelExtLoopGainData(IHwDatablockPelExtLoopGainData* accessor)
{
    destroyHwObject<HwDatablockPelExtLoopGainData>(accessor);
}

// Works on DCON instance 0. Its setters look the store up at each call, so the accessor itself
// does not keep a store pointer.
IHwDatablockPelDconData* Repository::createHwDatablockPelDconData()
{
    return createHwObject<HwDatablockPelDconData>();
}

void Repository::destroyHwDatablockPelDconData(IHwDatablockPelDconData* accessor)
{
    destroyHwObject<HwDatablockPelDconData>(accessor);
}

// Selected by board type instead of by instance number, so the enumeration is passed on as it is.
IHwDatablockDriMiscData* Repository::createHwDatablockDriMiscData(HwEDeviceBoard board)
{
    return createHwObject<HwDatablockDriMiscData>(board);
}

void Repository::destroyHwDatablockDriMiscData(IHwDatablockDriMiscData* accessor)
{
    destroyHwObject<HwDatablockDriMiscData>(accessor);
}

// For a board that is not fitted this still builds an accessor, one whose constructor has loaded
// nothing.
IHwDatablockPelDetDataInterface* Repository::createHwDatablockPelDetDataInterface(std::uint32_t instance)
{
    return createHwObject<HwDatablockPelDetDataInterface>(instance);
}

void Repository::destroyHwDatablockPelDetDataInterface(IHwDatablockPelDetDataInterface* accessor)
{
    destroyHwObject<HwDatablockPelDetDataInterface>(accessor);
}

// The instance stays a signed int on its way to the constructor, unlike the std::uint32_t of the
// DET accessors.
IHwDatablockExtCalUserData* Repository::createHwDatablockExtCalUserData(int instance)
{
    return createHwObject<HwDatablockExtCalUserData>(instance);
}

void Repository::destroyHwDatablockExtCalUserData(IHwDatablockExtCalUserData* accessor)
{
    destroyHwObject<HwDatablockExtCalUserData>(accessor);
}

} // namespace VqTolm
