/*
 * Links the repository to a multiplier on USB and keeps its board record, store and description in
 * step with connecting and disconnecting. connectUsbOrv() identifies the device by its datablock,
 * registers the store, then loads the configuration and passes the description to m_orvAccess;
 * disconnectUsbOrv() releases the store and clears the description. createMultiplierLink() has to
 * come first, since connecting, disconnecting and stopping all use m_orvAccess. m_orvStore owns
 * the EEPROM store, and the cache is handed a plain pointer to it.
 */
#include "repository/HwRepositoryImplementationPEL.h"

#include "usb/HwEepromUsbOrvAccess.h"
#include "usb/HwORVAccess.h"
#include "usb/HwOrvIfc.h"
#include "usb/OrvConfigInfo.h"

#include <dresk/HwDatablockIdent.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalTrace.h>

namespace VqTolm {

namespace {

constexpr std::uint32_t identityBlockId = 2;
constexpr std::uint32_t multiplierInventoryKind = 150;
// Returned when there is no cache or no identity block; a block with another name gives
// notAMultiplier instead.
constexpr int noIdentity = -1;
constexpr int notAMultiplier = -2;

void reportMissingCache()
{
    standardErrorPrintf("HwRepositoryImplementationPEL::connectUsbOrv(): No Variant Prom Access! \n");
}

} // namespace

void HwRepositoryImplementationPEL::createMultiplierLink()
{
    // Created first, because the other two are built on its pointer.
    m_orvAccess = std::make_unique<HwORVAccess>();
    m_orvEepromAccess = std::make_unique<HwEepromUsbOrvAccess>(m_orvAccess.get());
    m_orvIfc = std::make_unique<HwOrvIfc>(this, m_orvAccess.get());
}

void HwRepositoryImplementationPEL::stopMultiplierLink()
{
    m_orvAccess->shutDown();
    releaseMultiplierStore();
}

int HwRepositoryImplementationPEL::connectUsbOrv()
{
    CHwVariantPromCache* cache = CHwVariantPromCache::createVariantPromAccess();
    if (!cache) {
        reportMissingCache();
        return noIdentity;
    }

    // Reading the EEPROM reports progress to the application, so it happens outside the cache's lock.
    std::unique_ptr<IHwVariantEeprom> newStore;
    // A store already in the cache is reused, and newStore then stays empty.
    IHwVariantEeprom* store = CHwVariantPromCache::findBoardStore(HwEDeviceBoard::ORV, 0);
    if (!store) {
        newStore.reset(createHwVariantEepromWithAccess(HwEDeviceBoard::ORV, m_orvEepromAccess.get()));
        store = newStore.get();
    }

    bool found = false;
    HwDatablockIdent identity;
    identity.setData(store->getDatablock(identityBlockId, &found));
    if (!found)
        return noIdentity;
    if (identity.getName().trimmed() != "ORV")
        return notAMultiplier;
    if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelInfo))
        dbgout("connectUsbOrv()");

    HwSBoardRecord& record = enterIdentifiedBoard(BoardSlot::multiplier, identity);
    record.busSlot = noSerialBusSlot;
    record.word1 = static_cast<std::int32_t>(HwESerialBusDevice::None);
    // This comes before loadOrvConfiguration(), which reads from the cached store. The returns
    // above happen before the cache gets the pointer, so there newStore can delete a new store.
    if (!cache->putVariantPromAccess(HwEDeviceBoard::ORV, store, 0))
        reportMissingCache();
    // Moving an empty newStore would delete the store that m_orvStore still holds.
    if (newStore)
        m_orvStore = std::move(newStore);

    const OrvConfiguration configuration = loadOrvConfiguration();
    m_orvInfo = describeMultiplier(configuration, *m_orvIfc);
    m_orvAccess->setDeviceInfo(m_orvInfo, configuration.partNumber, HwORVAccess::currentIndex, 0);
    return 0;
}

int HwRepositoryImplementationPEL::disconnectUsbOrv()
{
    releaseMultiplierStore();

    const HwSBoardRecord& record = m_boardRecords[BoardSlot::multiplier];
    registerDeviceBoard(multiplierInventoryKind, 0, record.identity, record.variant, record.serialNumber,
                        isBoardInactive(BoardSlot::multiplier) ? "not installed" : "Serial Bus USB", {}, true);

    SOlOrvInfo cleared;
    cleared.inputPower = m_orvInfo.inputPower;
    cleared.multiplier = 1;
    m_orvInfo = cleared;
    m_orvAccess->setDeviceInfo(m_orvInfo, {}, HwORVAccess::currentIndex, 0);
    return 0;
}

void HwRepositoryImplementationPEL::releaseMultiplierStore()
{
    // Held until the store is gone, so that nobody who takes the same lock finds it in the cache
    // after its deletion; hence also the release before the reset.
    const auto lock = CHwVariantPromCache::lock();
    if (CHwVariantPromCache::findBoardStore(HwEDeviceBoard::ORV, 0))
        CHwVariantPromCache::createVariantPromAccess()->releaseVariantPromAccess(HwEDeviceBoard::ORV, 0);
    m_orvStore.reset();
}

} // namespace VqTolm
