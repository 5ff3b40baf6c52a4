#include "CHwHalInstance.h"

#include "SostraTrace.h"

#include <hal/IHwRepository.h>
#include <taliq/TAVProperties.h>

#include <QFile>

#include <algorithm>

namespace VqTolm {

namespace {

bool libraryExists(const QString& path)
{
    return TAVSharedLibrary::exists(QFile::encodeName(path).constData());
}

QString libraryPath(const QString& fileName)
{
    return TAVProperties::getLibraryPath() + '/' + fileName;
}

QString layerFileName(const char* word)
{
    return QString("Hal_%1.dll").arg(word);
}

/// File names are case-sensitive here, so a layer that is installed under its usual lower-case name is probed, too.
QString probedLibraryPath(const HwHalDevice& device)
{
    const QString fileName = layerFileName(device.modelWord);
    return libraryPath(libraryExists(libraryPath(fileName)) ? fileName : fileName.toLower());
}

} // namespace

CHwHalInstance::LoadResult CHwHalInstance::loadHalLibrary(const HwHalDevice& device, StartMode mode)
{
    const QString path = libraryPath(layerFileName(device.libraryWord).toLower());
    m_deviceName = device.modelWord;
    if (m_family != teskFamily && !libraryExists(path))
        return LoadResult::FileMissing;
    if (!openLibrary(path))
        return LoadResult::OpenFailed;
    if (!m_pfnCreate)
        return LoadResult::NoEntryPoint;

    m_pRepository = m_pfnCreate(device.modelNumber);
    if (m_pRepository) {
        startRepository(mode);
        m_family = repositoryFamily();
        if (IHwAfterLoadObject* listener = m_pRepository->getAfterLoadObject())
            listener->notifyLoaded();
    }
    return LoadResult::Loaded;
}

// Any of these layers can read the model from the shared board. The first that starts is asked, and gives way to the
// layer of the model that it names.
CHwHalInstance::LoadResult CHwHalInstance::probeSharedIdLibraries(StartMode mode)
{
    LoadResult pending = LoadResult::Loaded;
    int family = 0;
    for (const char* modelWord : HwHalSharedIdDeviceTable) {
        const HwHalDevice& device = *findDevice(modelWord);
        const QString path = probedLibraryPath(device);
        if (!libraryExists(path))
            continue;
        m_deviceName = path;
        if (!openLibrary(path))
            continue;
        if (!m_pfnCreate) {
            pending = LoadResult::NoEntryPoint;
            continue;
        }

        m_pRepository = m_pfnCreate(device.modelNumber);
        if (m_pRepository) {
            if (mode.small)
                m_pRepository->initServiceExt(&m_pRepository);
            else
                m_pRepository->initIfc(HwHalStateMinimumHardware);
            family = repositoryFamily();
        }
        if (m_pRepository && family == device.familyBit) {
            if (!mode.small) {
                if (mode.state != HwHalStateMinimumHardware)
                    m_pRepository->initIfc(mode.state);
                markUniqueHalIsLoaded();
            }
            m_family = family;
            m_deviceName = modelWord;
            return LoadResult::Loaded;
        }

        const bool hasAnswered = m_pRepository != nullptr;
        if (hasAnswered) {
            if (mode.small)
                m_pRepository->exitServiceExt();
            stopRepository();
        }
        m_sharedLibrary.close();
        m_family = 0;
        if (family == 0)
            return LoadResult::UnknownFamily;
        if (!hasAnswered)
            continue;

        const auto reported = std::find_if(std::begin(HwHalSharedIdDeviceTable), std::end(HwHalSharedIdDeviceTable),
                                           [&](const char* word) { return findDevice(word)->familyBit == family; });
        if (reported == std::end(HwHalSharedIdDeviceTable)) {
            pending = LoadResult::UnknownFamily;
            continue;
        }
        const LoadResult result = loadReportedLayer(*findDevice(*reported), mode);
        if (result == LoadResult::NoEntryPoint)
            pending = result;
        else if (result != LoadResult::Loaded || m_pRepository)
            return result;
    }
    return pending;
}

CHwHalInstance::LoadResult CHwHalInstance::loadReportedLayer(const HwHalDevice& device, StartMode mode)
{
    m_family = device.familyBit;
    m_deviceName = device.modelWord;
    const QString path = probedLibraryPath(device);
    if (!libraryExists(path))
        return LoadResult::FileMissing;
    if (!openLibrary(path))
        return LoadResult::SecondOpenFailed;
    if (!m_pfnCreate)
        return LoadResult::NoEntryPoint;
    m_pRepository = m_pfnCreate(device.modelNumber);
    if (m_pRepository)
        startRepository(mode);
    return LoadResult::Loaded;
}

bool CHwHalInstance::openLibrary(const QString& path)
{
    m_sharedLibrary.close();
    const bool isOpen = m_sharedLibrary.open(QFile::encodeName(path).constData(), true, false);
    m_pfnCreate =
        reinterpret_cast<decltype(m_pfnCreate)>(m_sharedLibrary.getProcAddress("CreateModuleInterfaceInstance"));
    m_pfnDestroy =
        reinterpret_cast<decltype(m_pfnDestroy)>(m_sharedLibrary.getProcAddress("DestroyModuleInterfaceInstance"));
    return isOpen;
}

void CHwHalInstance::startRepository(StartMode mode)
{
    if (mode.small) {
        m_pRepository->initServiceExt(&m_pRepository);
    } else {
        m_pRepository->initIfc(mode.state);
        markUniqueHalIsLoaded();
    }
}

void CHwHalInstance::stopRepository()
{
    m_pRepository->exitIfc();
    markUniqueHalIsUnloaded();
    destroyRepository();
}

// The pointer is cleared last, because the layer's destructors ask for their repository.
void CHwHalInstance::destroyRepository()
{
    if (m_pfnDestroy)
        m_pfnDestroy(m_pRepository);
    m_pRepository = nullptr;
}

void CHwHalInstance::markUniqueHalIsLoaded()
{
    if (std::exchange(m_bUniqueHal, true))
        halTracePrintf("CHwHalInstance::markUniqueHalIsLoaded(): 'Unique HAL' - flag IS already set! \n");
    halTracePrintf("CHwHalInstance::markUniqueHalIsLoaded(): 'Unique HAL' - flag is SET! \n");
}

void CHwHalInstance::markUniqueHalIsUnloaded()
{
    if (!std::exchange(m_bUniqueHal, false))
        halTracePrintf("CHwHalInstance::markUniqueHalIsUnloaded(): 'Unique HAL' - flag IS already reset! \n");
    halTracePrintf("CHwHalInstance::markUniqueHalIsUnloaded(): 'Unique HAL' - flag is RE-SET! \n");
}

int CHwHalInstance::repositoryFamily() const
{
    return static_cast<int>(m_pRepository->getDeviceFamily());
}

} // namespace VqTolm
