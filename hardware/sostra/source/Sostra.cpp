#include <sostra/Sostra.h>

#include "CHwHalInstance.h"
#include "SostraTrace.h"

#include <sostra/CLoader.h>
#include <sostra/CLoaderInterface.h>
#include <sostra/CMessageZar.h>
#include <sostra/HwHalDebug.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

#include <QFile>

namespace VqTolm {

namespace {

std::uint64_t keyOf(int instance)
{
    return static_cast<std::uint64_t>(instance);
}

/// Calls `trace` with each instance's number, library and repository, and the number of instances.
template <typename Container, typename Trace>
void traceEach(const Container& container, Trace trace)
{
    for (const auto& [key, instance] : container) {
        trace(static_cast<int>(key), static_cast<void*>(instance->getHalLibrary()),
              static_cast<void*>(instance->getRepository()), static_cast<unsigned>(container.size()));
    }
}

} // namespace

Sostra* Sostra::m_pHalManager = nullptr;
Sostra::InstanceMap* Sostra::m_pInstManContainer = nullptr;
CLoader* Sostra::m_pLoaderZarDir = nullptr;
CLoaderInterface* Sostra::m_pLoaderZarDirIfc = nullptr;
CLoaderInterface* Sostra::m_pLoaderDefaultDirIfc = nullptr;

Sostra::Sostra(bool noLoader) : m_bNoLoader(noLoader)
{
    HwHalDebug::init();
    if (!m_bNoLoader)
        installLoader();
}

Sostra::~Sostra()
{
    HwHalDebug::exit();
    if (!m_bNoLoader) {
        m_pLoaderZarDirIfc = nullptr;
        delete std::exchange(m_pLoaderZarDir, nullptr);
    }
}

Sostra* Sostra::init(bool small, HwEHalState state, int instance)
{
    startFacade();
    getOrCreateHalInstance(instance).initInstance(small, state);
    halTracePrintf("Sostra::init(): bDoSmallInit_=%d, stateCommand=%d, reqInstance=%i, pHalManager=0x%p, "
                   "post-containerSize=%u: \n",
                   small, state, instance, static_cast<void*>(m_pHalManager),
                   static_cast<unsigned>(getHalContainerSize()));
    traceEach(*m_pInstManContainer, [](int number, void* library, void* repository, unsigned) {
        halTracePrintf("Sostra::init(): halContainer(instance=%i)=: pHal=0x%p, pRepository=0x%p. ", number, library,
                       repository);
    });
    return m_pHalManager;
}

void Sostra::exit(int instance)
{
    if (m_pHalManager) {
        if (IHwHalInstance* halInstance = getHalInstance(instance)) {
            halInstance->exitInstance();
            removeHalInstance(instance);
        }
        if (getHalContainerSize() == 0)
            delete std::exchange(m_pHalManager, nullptr);
        halTracePrintf("Sostra::exit(): reqInstance=%i, post-containerSize=%u: \n", instance,
                       static_cast<unsigned>(getHalContainerSize()));
        traceEach(*m_pInstManContainer, [](int number, void* library, void* repository, unsigned) {
            halTracePrintf("Sostra::exit(): halContainer(instance=%i=: pHal=0x%p, pRepository=0x%p. ", number, library,
                           repository);
        });
        freeEmptyContainer();
    }
    TAVUtility::exitUtility();
}

int Sostra::initServExt(IHwRepository** out, int instance)
{
    TAVUtility::initUtility();
    startFacade();
    return getOrCreateHalInstance(instance).initServExtInstance(out);
}

int Sostra::exitServExt(int instance)
{
    IHwHalInstance* halInstance = getHalInstance(instance);
    return halInstance ? halInstance->exitServExtInstance() : 0;
}

IHwRepository* Sostra::getHalPointer(int instance)
{
    const IHwHalInstance* halInstance = getHalInstance(instance);
    return halInstance ? halInstance->getRepository() : nullptr;
}

HwEPravelFamily Sostra::getPravelFamily(int instance)
{
    const IHwHalInstance* halInstance = getHalInstance(instance);
    return halInstance ? halInstance->getPravelFamily() : 0;
}

bool Sostra::isSimulationMode(int instance)
{
    const IHwHalInstance* halInstance = getHalInstance(instance);
    return halInstance && halInstance->isSimulated();
}

CLoader* Sostra::getZarDirSwLoader(int)
{
    return m_pLoaderZarDir;
}

CLoaderInterface* Sostra::getZarDirSwLoaderIfc(int)
{
    return m_pLoaderZarDirIfc;
}

CLoaderInterface* Sostra::getDefaultDirSwLoaderIfc(int)
{
    return m_pLoaderDefaultDirIfc;
}

void Sostra::doNothing() {}

void Sostra::startFacade()
{
    if (!m_pHalManager)
        m_pHalManager = new Sostra;
    if (!m_pInstManContainer)
        m_pInstManContainer = new InstanceMap;
}

std::size_t Sostra::getHalContainerSize()
{
    return m_pInstManContainer ? m_pInstManContainer->size() : 0;
}

IHwHalInstance* Sostra::getHalInstance(int instance)
{
    if (!m_pInstManContainer)
        return nullptr;
    const auto found = m_pInstManContainer->find(keyOf(instance));
    return found == m_pInstManContainer->end() ? nullptr : found->second.get();
}

IHwHalInstance& Sostra::getOrCreateHalInstance(int instance)
{
    if (!getHalInstance(instance))
        putHalInstance(std::make_unique<CHwHalInstance>(), instance);
    return *getHalInstance(instance);
}

void Sostra::putHalInstance(std::unique_ptr<IHwHalInstance> halInstance, int instance)
{
    if (!m_pInstManContainer)
        return;
    if (const IHwHalInstance* existing = getHalInstance(instance)) {
        halErrorPrintf("Sostra::putHalInstance(): HAL-container entry allready exists for instance=%i, pHal=0x%p! ",
                       instance, static_cast<void*>(existing->getHalLibrary()));
    } else if (!halInstance) {
        halErrorPrintf("Sostra::putHalInstance(): Invalid HAL-container entry for instance=%i! ", instance);
    } else {
        m_pInstManContainer->emplace(keyOf(instance), std::move(halInstance));
    }
    traceEach(*m_pInstManContainer, [](int number, void* library, void* repository, unsigned size) {
        halTracePrintf("Sostra::putHalInstance(instance=%i): pHal=0x%p, pRepository=0x%p, post-containerSize=%u",
                       number, library, repository, size);
    });
}

void Sostra::removeHalInstance(int instance)
{
    if (!m_pInstManContainer)
        return;
    traceEach(*m_pInstManContainer, [](int number, void* library, void* repository, unsigned size) {
        halTracePrintf("Sostra::removeHalInstance(instance=%i): pHal=0x%p, pRepository=0x%p, pre-containerSize=%u, ",
                       number, library, repository, size);
    });
    if (m_pInstManContainer->erase(keyOf(instance)) == 0) {
        halErrorPrintf("Sostra::removeHalInstance(): Non-existing HAL-container entry for instance=%i, pHal=0x%p! ",
                       instance, static_cast<void*>(nullptr));
    }
    traceEach(*m_pInstManContainer, [](int number, void*, void*, unsigned size) {
        halTracePrintf("Sostra::removeHalInstance(instance=%i): post-containerSize=%u. ", number, size);
    });
}

void Sostra::freeEmptyContainer()
{
    if (getHalContainerSize() == 0)
        delete std::exchange(m_pInstManContainer, nullptr);
}

bool Sostra::installLoader()
{
    CMessageZar::registerErrors();
    m_pMessage = std::make_unique<CMessageZar>();
    m_pMessage->m_bPermanent = true;

    const QByteArray defaultDir = QFile::encodeName(TAVProperties::getLibraryPath()) + "/Zar/";
    m_pLoaderZarDir = new CLoader(m_pMessage.get(), defaultDir.constData(), (defaultDir + "Plugins").constData());
    m_pLoaderZarDir->registerObject(m_pMessage.get());
    // An installation without plug-ins has no such folder, and so no interface.
    m_pLoaderZarDirIfc = m_pLoaderZarDir->getLoaderInterface(nullptr);
    return true;
}

} // namespace VqTolm
