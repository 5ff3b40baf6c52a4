#pragma once

#include <hal/HwEHalState.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

namespace VqTolm {

class CLoader;
class CLoaderInterface;
class CMessageZar;
class IHwHalInstance;
class IHwRepository;

/// One bit for each instrument family; 0 is none.
using HwEPravelFamily = int;

/// The door to the hardware layer: finds out which instrument this is, loads its layer and hands out the repository.
///
/// Starting and stopping belong to one thread.
class Sostra
{
public:
    /// Loads the layer, or brings a loaded one to `state`. A `small` start only makes the registers reachable.
    /// When no layer can be loaded, this shows a box and ends the process with exit code 1.
    static Sostra* init(bool small, HwEHalState state, int instance);
    static void exit(int instance);

    /// A service extension is a second user of the repository. It loads the layer itself when nobody has.
    static int initServExt(IHwRepository** out, int instance);
    static int exitServExt(int instance);

    /// Null while no layer is loaded. Owned by the instance.
    static IHwRepository* getHalPointer(int instance);
    static HwEPravelFamily getPravelFamily(int instance);
    static bool isSimulationMode(int instance);

    // The plug-in loader is shared by all instances.
    static CLoader* getZarDirSwLoader(int);
    static CLoaderInterface* getZarDirSwLoaderIfc(int);
    static CLoaderInterface* getDefaultDirSwLoaderIfc(int);

    /// For programs that need a reference to this library and nothing else.
    static void doNothing();

    explicit Sostra(bool noLoader = false);
    virtual ~Sostra();

private:
    using InstanceMap = std::map<std::uint64_t, std::unique_ptr<IHwHalInstance>>;

    static void startFacade();
    static std::size_t getHalContainerSize();
    static IHwHalInstance* getHalInstance(int instance);
    static IHwHalInstance& getOrCreateHalInstance(int instance);
    static void putHalInstance(std::unique_ptr<IHwHalInstance> halInstance, int instance);
    static void removeHalInstance(int instance);
    static void freeEmptyContainer();
    bool installLoader();

    // Plain pointers, so that nothing is torn down behind a running layer when the process ends without exit().
    static Sostra* m_pHalManager;
    static InstanceMap* m_pInstManContainer;
    static CLoader* m_pLoaderZarDir;
    static CLoaderInterface* m_pLoaderZarDirIfc;
    static CLoaderInterface* m_pLoaderDefaultDirIfc;

    std::unique_ptr<CMessageZar> m_pMessage;
    bool m_bNoLoader;
};

} // namespace VqTolm
