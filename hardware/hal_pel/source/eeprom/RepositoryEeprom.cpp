#include "eeprom/HwVariantEepromPEL.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/eeprom/HwEepromM25P80.h>
#include <hal_common/eeprom/HwSerialBusEepromInterface.h>
#include <hal_common/eeprom/HwSpiEepromInterface.h>
#include <hal_common/eeprom/HwXircorX25xx.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalTrace.h>
#include <hal_common/repository/HwFactory.h>

namespace VqTolm {

namespace {

using Repository = HwRepositoryImplementationPEL;

/// Null without a bus.
template <typename Chip>
HwEepromBaseDevice* createChip(IHwRepository* repository, HwEepromBaseInterface* bus)
{
    std::unique_ptr<HwEepromBaseInterface> owned(bus);
    return owned ? createHwObject<Chip>(repository, std::move(owned)) : nullptr;
}

HwEepromBaseInterface* createSpiBus(HwSpiController* controller, HwESpiDevice device, std::uint8_t addressBits)
{
    return controller ? createHwObject<HwSpiEepromInterface>(*controller, device, addressBits) : nullptr;
}

} // namespace

IHwVariantEeprom* Repository::getHwVariantEeprom(HwEDeviceBoard board, int, int instance)
{
    IHwVariantEeprom* store = nullptr;
    CHwVariantPromCache* cache = CHwVariantPromCache::createVariantPromAccess();
    if (cache && !cache->getVariantPromAccess(board, &store, instance == 0 ? 0 : 1))
        standardErrorPrintf("HwRepositoryImplementationPEL::getHwVariantEeprom(): No Variant Prom Access! \n");
    return store;
}

IHwVariantEeprom* Repository::createHwVariantEepromOnSerialBus(HwESerialBusDevice device)
{
    return createHwObject<HwVariantEepromPEL>(this, device, HwESerialBusSubDevice::Eeprom0);
}

IHwVariantEeprom* Repository::createHwVariantEeprom(HwEDeviceBoard board)
{
    return createHwObject<HwVariantEepromPEL>(this, board);
}

IHwVariantEeprom* Repository::createHwVariantEepromWithAccess(HwEDeviceBoard board, IHwEepromAccess* access)
{
    return createHwObject<HwVariantEepromPEL>(this, board, access);
}

IHwVariantEeprom* Repository::createHwVariantEepromOnSpi(HwESpiDevice device)
{
    return createHwObject<HwVariantEepromPEL>(this, device, 0U, 0U);
}

void Repository::destroyHwVariantEeprom(IHwVariantEeprom* store)
{
    destroyHwObject<HwVariantEepromPEL>(store);
}

HwEepromBaseDevice* Repository::createHwEepromM25P80OnSerialBus(HwSerialBusInterface* bus, HwESerialBusDevice device,
                                                                HwESerialBusSubDevice subDevice)
{
    return createHwEepromM25P80(createHwSerialBusEepromInterface(bus, device, subDevice, flashAddressBits));
}

HwEepromBaseDevice* Repository::createHwEepromM25P80OnSpi(HwSpiController* controller, HwESpiDevice device,
                                                          std::uint8_t addressBits)
{
    return createHwEepromM25P80(createSpiBus(controller, device, addressBits));
}

HwEepromBaseDevice* Repository::createHwEepromM25P80(HwEepromBaseInterface* bus)
{
    return createChip<HwEepromM25P80>(this, bus);
}

void Repository::destroyHwEepromM25P80(HwEepromBaseDevice* chip)
{
    destroyHwObject<HwEepromM25P80>(chip);
}

HwEepromBaseDevice* Repository::createHwXircorX25xxOnSerialBus(HwSerialBusInterface* bus, HwESerialBusDevice device,
                                                               HwESerialBusSubDevice subDevice)
{
    return createHwXircorX25xx(createHwSerialBusEepromInterface(bus, device, subDevice, eepromAddressBits));
}

HwEepromBaseDevice* Repository::createHwXircorX25xxOnSpi(HwSpiController* controller, HwESpiDevice device,
                                                         std::uint8_t addressBits)
{
    return createHwXircorX25xx(createSpiBus(controller, device, addressBits));
}

HwEepromBaseDevice* Repository::createHwXircorX25xx(HwEepromBaseInterface* bus)
{
    return createChip<HwXircorX25xx>(this, bus);
}

void Repository::destroyHwXircorX25xx(HwEepromBaseDevice* chip)
{
    destroyHwObject<HwXircorX25xx>(chip);
}

HwEepromBaseInterface* Repository::createHwSerialBusEepromInterface(HwSerialBusInterface* bus,
                                                                    HwESerialBusDevice device,
                                                                    HwESerialBusSubDevice subDevice,
                                                                    std::uint16_t addressBits)
{
    return createHwObject<HwSerialBusEepromInterface>(bus, device, subDevice, addressBits);
}

void Repository::destroyHwSerialBusEepromInterface(HwEepromBaseInterface* bus)
{
    destroyHwObject<HwSerialBusEepromInterface>(bus);
}

} // namespace VqTolm
