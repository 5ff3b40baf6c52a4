#include "CHwHalInstance.h"

#include "SostraTrace.h"

#include <hal/IHwRepository.h>
#include <platform/Desktop.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

using Platform::MessageBox;
using Button = MessageBox::Button;

constexpr char boxTitle[] = "Initialisation";
constexpr int failureExitCode = 1;
constexpr int writeFlags = 0x11;

void showFatalBox(const QString& text)
{
    Platform::desktop()->show({boxTitle, text, MessageBox::Icon::Critical});
}

bool offerSimulation()
{
    const Button answer = Platform::desktop()->show({boxTitle,
                                                     "ERROR!\nNo PCI devices detected!\nActivate Simulation Mode?\n",
                                                     MessageBox::Icon::Question,
                                                     {Button::Yes, Button::No}});
    if (answer == Button::No) {
        showFatalBox("! ! ! C R I T I C A L      E R R O R ! ! ! No Device driver Installed or\n"
                     "No Pci Device found\n"
                     "Could not determine PravelFamily\n"
                     "Press OK to exit ");
    }
    return answer == Button::Yes;
}

} // namespace

IHwHalInstance* CHwHalInstance::initInstance(bool small, HwEHalState state)
{
    halTracePrintf("CHwHalInstance::initInstance(): bDoSmallInit_=%d, stateCommand=%d \n", small, state);
    const StartMode mode{small, state};
    if (m_pRepository) {
        restart(mode);
        return m_pHalLibrary;
    }

    TAVUtility::initUtility();
    m_pHalLibrary = this;
    m_family = 0;
    const HwHalDevice* found = detectDevice();
    if (!found) {
        if (!offerSimulation()) {
            halTracePrintf("CHwHalInstance::initInstance(%d): No PciDevice found, couldn't determine PravelFamily! ",
                           __LINE__);
            Platform::desktop()->exitNow(failureExitCode);
            return m_pHalLibrary;
        }
        found = lookupSimulatedDevice(nullptr);
        TAVProperties::setStringProperty("Simulation", "SimulationMode", "On", writeFlags);
        halTracePrintf("CHwHalInstance::initInstance(%d): Simulation Mode activated by user. ", __LINE__);
    }

    const HwHalDevice& device = found ? *found : noHalDevice;
    const bool hasSharedId = !m_bSimulated && m_family == tavFamily;
    const LoadResult result = hasSharedId ? probeSharedIdLibraries(mode) : loadHalLibrary(device, mode);
    halTracePrintf("CHwHalInstance::initInstance(%d): Found DeviceId=0X%08X, DeviceName='%s'. ", __LINE__,
                   device.pciDeviceId, device.modelWord);
    if (result != LoadResult::Loaded)
        failLoad(result, found);
    return m_pHalLibrary;
}

void CHwHalInstance::exitInstance()
{
    halTracePrintf("CHwHalInstance::exitInstance(). \n");
    if (m_pRepository)
        stopRepository();
    m_sharedLibrary.close();
    m_pHalLibrary = nullptr;
    TAVUtility::exitUtility();
}

int CHwHalInstance::initServExtInstance(IHwRepository** out)
{
    halTracePrintf("CHwHalInstance::initServExtInstance(). \n");
    TAVUtility::initUtility();
    if (m_servExtCount == 0 && !m_pRepository) {
        initInstance(true, HwHalStateFullHardware);
        m_bServExtRepository = m_pRepository != nullptr;
    }
    if (out && (m_pRepository || m_servExtCount > 0))
        *out = m_pRepository;
    ++m_servExtCount;
    return 0;
}

int CHwHalInstance::exitServExtInstance()
{
    halTracePrintf("CHwHalInstance::exitServExtInstance(). \n");
    if (m_servExtCount > 0)
        --m_servExtCount;
    if (m_servExtCount == 0 && std::exchange(m_bServExtRepository, false) && m_pRepository) {
        m_pRepository->exitServiceExt();
        destroyRepository();
    }
    TAVUtility::exitUtility();
    return 0;
}

void CHwHalInstance::restart(StartMode mode)
{
    if (m_bUniqueHal) {
        halTracePrintf("CHwHalInstance::uniqueHalIsLoadedCheck(): 'Unique HAL' - flag is SET! \n");
        m_pRepository->initIfc(mode.state);
        return;
    }
    // A layer keeps process-wide state, so the repository of a small start is taken over rather than a second one made.
    halTracePrintf("CHwHalInstance::uniqueHalIsLoadedCheck(): 'Unique HAL' - flag is RE-SET! \n");
    TAVUtility::initUtility();
    m_bServExtRepository = false;
    startRepository(mode);
}

void CHwHalInstance::failLoad(LoadResult result, const HwHalDevice* device)
{
    m_sharedLibrary.close();
    m_pHalLibrary = nullptr;
    m_pRepository = nullptr;

    const QString library =
        m_deviceName + (device ? QString(" Hal_%1.dll").arg(device->libraryWord) : " (Hal_" + m_deviceName + ".dll)");
    switch (result) {
    case LoadResult::NoEntryPoint: showFatalBox("No entry point found\nPress OK to exit "); break;
    case LoadResult::FileMissing:
    case LoadResult::OpenFailed:
        showFatalBox("Dll for instrument " + library + " not found \nPress OK to exit !");
        break;
    case LoadResult::SecondOpenFailed:
        showFatalBox("Cannot open Dll for instrument " + library + "\nPress OK to exit !");
        break;
    default: showFatalBox("! ! ! C R I T I C A L      E R R O R ! ! !\nUnknown Device \nPress OK to exit ");
    }
    Platform::desktop()->exitNow(failureExitCode);
}

} // namespace VqTolm
