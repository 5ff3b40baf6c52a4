#pragma once

#include <hal/HwEnumerations.h>

#include <map>
#include <mutex>

namespace VqTolm {

class IHwVariantEeprom;

/// The stores by device board, then by instance.
using CHwVariantPromContainer = std::map<HwEDeviceBoard, std::map<HwEDeviceInstance, IHwVariantEeprom*>>;

class IHwVariantPromCache
{
public:
    virtual ~IHwVariantPromCache() = default;

    /// A store that is already there stays. False only when the cache is gone.
    virtual bool putVariantPromAccess(HwEDeviceBoard board, IHwVariantEeprom* store, HwEDeviceInstance instance) = 0;
    /// The result only says that the cache exists; `*store` is null for a board without one.
    virtual bool getVariantPromAccess(HwEDeviceBoard board, IHwVariantEeprom** store, HwEDeviceInstance instance) = 0;
    /// False when the board is known but has no store for this instance.
    virtual bool releaseVariantPromAccess(HwEDeviceBoard board, HwEDeviceInstance instance) = 0;
};

/// Reading an EEPROM is slow, so each board's store is made once and then found here. The cache owns no store.
class CHwVariantPromCache : public IHwVariantPromCache
{
public:
    /// Makes the process's one cache on first use; the repository deletes it at its own end. Null on failure.
    static CHwVariantPromCache* createVariantPromAccess();
    /// The store of a board, or null.
    static IHwVariantEeprom* findBoardStore(HwEDeviceBoard board, HwEDeviceInstance instance);
    /// The multiplier's store comes and goes on another thread. Whoever uses it, or releases and deletes it, holds
    /// this.
    static std::unique_lock<std::recursive_mutex> lock();

    ~CHwVariantPromCache() override;

    bool putVariantPromAccess(HwEDeviceBoard board, IHwVariantEeprom* store, HwEDeviceInstance instance) override;
    bool getVariantPromAccess(HwEDeviceBoard board, IHwVariantEeprom** store, HwEDeviceInstance instance) override;
    bool releaseVariantPromAccess(HwEDeviceBoard board, HwEDeviceInstance instance) override;

    /// Releases every store. False when one could not be released.
    bool killVariantPromContents();

private:
    CHwVariantPromCache();

    static HwEDeviceBoard convertDeviceBoard(HwEDeviceBoard board);
    static void printVariantPromContainer();

    static CHwVariantPromContainer* m_pVariantPromContainer;
    static CHwVariantPromCache* m_pAccessToVariantPromCache;
    static std::uint32_t m_deviceBoardCounter;

    bool m_debug = false; ///< Set from a debugger, to trace every call.
};

} // namespace VqTolm
