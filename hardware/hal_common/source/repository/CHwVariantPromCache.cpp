/*
 * Maps a board and an instance number to the variant EEPROM store registered for them. The static
 * container doubles as the sign that a cache exists: createVariantPromAccess() builds a cache only
 * while there is none. Stores enter through putVariantPromAccess(), are found through
 * getVariantPromAccess() or findBoardStore(), and leave one by one through
 * releaseVariantPromAccess() or together through killVariantPromContents(). Work on the container
 * runs under one recursive lock. The cache holds plain pointers and drops them without deleting
 * the stores.
 */
#include <hal_common/repository/CHwVariantPromCache.h>

#include <hal_common/repository/HalTrace.h>

namespace VqTolm {

namespace {

// killVariantPromContents() walks through instances 0 to 5. Raise this if a board can have more,
// or their entries would be left in the container.
constexpr HwEDeviceInstance instanceCount = 6;

unsigned lowAddressBits(const void* pointer)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(pointer));
}

} // namespace

CHwVariantPromContainer* CHwVariantPromCache::m_pVariantPromContainer = nullptr;
CHwVariantPromCache* CHwVariantPromCache::m_pAccessToVariantPromCache = nullptr;
std::uint32_t CHwVariantPromCache::m_deviceBoardCounter = 0;

std::unique_lock<std::recursive_mutex> CHwVariantPromCache::lock()
{
    // Recursive because the destructor calls killVariantPromContents(), which calls
    // releaseVariantPromAccess(), and each takes the lock again on the same thread. A plain mutex
    // would deadlock there.
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

CHwVariantPromCache* CHwVariantPromCache::createVariantPromAccess()
{
    const auto guard = lock();
    try {
        // The container is tested, not the access pointer, because the destructor resets only the
        // container.
        return m_pVariantPromContainer ? m_pAccessToVariantPromCache : new CHwVariantPromCache;
    } catch (...) {
        halDebugPrintf("Unhandled Exception within CHwVariantPromCache::createVariantPromAccess()! \n");
        return nullptr;
    }
}

IHwVariantEeprom* CHwVariantPromCache::findBoardStore(HwEDeviceBoard board, HwEDeviceInstance instance)
{
    // getVariantPromAccess() leaves its output untouched when there is no container, so the null
    // set here is what the caller gets then.
    IHwVariantEeprom* store = nullptr;
    if (CHwVariantPromCache* cache = createVariantPromAccess())
        cache->getVariantPromAccess(board, &store, instance);
    return store;
}

CHwVariantPromCache::CHwVariantPromCache()
{
    // Without a container the cache answers every request as empty.
    try {
        m_pVariantPromContainer = new CHwVariantPromContainer;
        m_pAccessToVariantPromCache = this;
        m_deviceBoardCounter = 0;
        halStateDebugPrintf(
            "CHwVariantPromCache::CHwVariantPromCache(): Constructor, new CHwVariantPromContainer().\n");
    } catch (...) {
        halDebugPrintf("Unhandled Exception within CHwVariantPromCache::CHwVariantPromCache()! \n");
    }
}

CHwVariantPromCache::~CHwVariantPromCache()
{
    const auto guard = lock();
    try {
        if (!killVariantPromContents())
            halDebugPrintf("CHwVariantPromCache::~CHwVariantPromCache(): No Variant Prom Access! \n");
    } catch (...) {
        halDebugPrintf("Unhandled Exception within CHwVariantPromCache::~CHwVariantPromCache()! \n");
    }
    // Has to follow the purge, which still needs the container. This frees the map with its
    // pointers, not the stores they point to.
    delete m_pVariantPromContainer;
    m_pVariantPromContainer = nullptr;
}

HwEDeviceBoard CHwVariantPromCache::convertDeviceBoard(HwEDeviceBoard board)
{
    // An instrument has only one of these step attenuators in each path.
    const bool attenuator =
        board == HwEDeviceBoard::SATT6 || board == HwEDeviceBoard::SATT3C || board == HwEDeviceBoard::SATT6C;
    // Four attenuator types share the key SATT3. A store put in for SATT6, instance 0, is
    // therefore also found under SATT3C, instance 0, and keeps a second store from being entered
    // there.
    return attenuator ? HwEDeviceBoard::SATT3 : board;
}

bool CHwVariantPromCache::putVariantPromAccess(HwEDeviceBoard board, IHwVariantEeprom* store,
                                               HwEDeviceInstance instance)
{
    const auto guard = lock();
    if (m_debug)
        halStateDebugPrintf("CHwVariantPromCache::putVariantPromAccess(%d/%d:0X%08X): Start. \n",
                            static_cast<int>(board), instance, lowAddressBits(store));
    if (!m_pVariantPromContainer)
        return false;
    try {
        // operator[] creates a missing board or instance with a null pointer, and null counts as
        // free. If the place is taken, the first store stays and the call still returns true, so
        // true does not prove that this store was entered.
        IHwVariantEeprom*& entry = (*m_pVariantPromContainer)[convertDeviceBoard(board)][instance];
        if (entry) {
            halDebugPrintf(
                "CHwVariantPromCache::putVariantPromAccess(): Device and Instance Entries already in cache! \n");
        } else {
            entry = store;
            ++m_deviceBoardCounter;
        }
    } catch (...) {
        halDebugPrintf("\nCHwVariantPromCache::putVariantPromAccess(): Unhandled exception. \n");
    }
    if (m_debug) {
        printVariantPromContainer();
        halStateDebugPrintf("CHwVariantPromCache::putVariantPromAccess(%d/%d): End. \n", static_cast<int>(board),
                            instance);
    }
    return true;
}

bool CHwVariantPromCache::getVariantPromAccess(HwEDeviceBoard board, IHwVariantEeprom** store,
                                               HwEDeviceInstance instance)
{
    const auto guard = lock();
    if (m_debug)
        halStateDebugPrintf("CHwVariantPromCache::getVariantPromAccess(%d/%d): Start. \n", static_cast<int>(board),
                            instance);
    if (!m_pVariantPromContainer)
        return false;
    // find() and count() are used instead of operator[] so that a lookup leaves no empty entries
    // behind. An unknown board or instance gives a null store and true; false means that there is
    // no container.
    const auto stores = m_pVariantPromContainer->find(convertDeviceBoard(board));
    const bool known = stores != m_pVariantPromContainer->end() && stores->second.count(instance) != 0;
    *store = known ? stores->second.at(instance) : nullptr;
    if (m_debug) {
        printVariantPromContainer();
        halStateDebugPrintf("CHwVariantPromCache::getVariantPromAccess(%d/%d:0X%08X): End. \n", static_cast<int>(board),
                            instance, lowAddressBits(*store));
    }
    return true;
}

bool CHwVariantPromCache::releaseVariantPromAccess(HwEDeviceBoard board, HwEDeviceInstance instance)
{
    const auto guard = lock();
    if (m_debug)
        halStateDebugPrintf("\nCHwVariantPromCache::releaseVariantPromAccess(%d/%d): Start. \n",
                            static_cast<int>(board), instance);
    if (!m_pVariantPromContainer)
        return true;
    const auto stores = m_pVariantPromContainer->find(convertDeviceBoard(board));
    // An unknown board has nothing to release and counts as success, while a known board without
    // this instance, or with a null pointer there, returns false.
    if (stores == m_pVariantPromContainer->end())
        return true;

    const auto entry = stores->second.find(instance);
    const bool released = entry != stores->second.end() && entry->second;
    if (released) {
        // Only the instance goes. The board stays even if it is now empty, because
        // killVariantPromContents() still holds an iterator to it and removes the board itself.
        stores->second.erase(entry);
    } else {
        halCacheDebugPrintf("CHwVariantPromCache::releaseVariantPromAccess(): VariantProm entry can't be released! \n");
        halDebugPrintf("CHwVariantPromCache::releaseVariantPromAccess(): No ref release possible! \n");
    }
    if (m_debug) {
        printVariantPromContainer();
        halStateDebugPrintf("CHwVariantPromCache::releaseVariantPromAccess(%d/%d): End. \n", static_cast<int>(board),
                            instance);
    }
    return released;
}

bool CHwVariantPromCache::killVariantPromContents()
{
    const auto guard = lock();
    halStateDebugPrintf("CHwVariantPromCache::killVariantPromContents(): Start. \n");
    bool released = true;
    if (m_pVariantPromContainer) {
        for (auto stores = m_pVariantPromContainer->begin(); stores != m_pVariantPromContainer->end();) {
            for (HwEDeviceInstance instance = 0; instance < instanceCount; ++instance) {
                // The count() test keeps instances that were never entered from being reported as
                // failures, since releaseVariantPromAccess() returns false for them.
                if (stores->second.count(instance) != 0 && !releaseVariantPromAccess(stores->first, instance)) {
                    released = false;
                    halDebugPrintf("CHwVariantPromCache::killVariantPromContents(): Error: Existing reference to "
                                   "Variant Prom can not be released! \n");
                }
            }
            if (stores->second.empty()) {
                stores = m_pVariantPromContainer->erase(stores);
                --m_deviceBoardCounter;
            } else {
                ++stores;
            }
        }
        if (!m_pVariantPromContainer->empty())
            halDebugPrintf(
                "CHwVariantPromCache::killVariantPromContents(): Error: Variant prom container cannot be purged! \n");
    }
    halStateDebugPrintf("CHwVariantPromCache::killVariantPromContents(): End. \n");
    return released;
}

// Expects an existing container and the lock to be held; the callers see to both. The count runs
// on across the boards, starting at 1.
void CHwVariantPromCache::printVariantPromContainer()
{
    int count = 0;
    for (const auto& [board, stores] : *m_pVariantPromContainer) {
        for (const auto& [instance, store] : stores) {
            halStateDebugPrintf("CHwVariantPromCache::printVariantPromContainer(): device=%3d, Instance=%2d, "
                                "devBoards=%2d, devices=%3d, varPromRef=0X%08X. \n",
                                static_cast<int>(board), instance, m_deviceBoardCounter, ++count,
                                lowAddressBits(store));
        }
    }
}

} // namespace VqTolm
