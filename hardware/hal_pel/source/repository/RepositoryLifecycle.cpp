/*
 * Starts and stops the hardware layer, either through the HAL states or for a service client. The
 * constructor puts the state machine into its initial state, from which initIfc climbs and brings
 * up as much hardware as the requested state needs; exitIfc takes the layer down again. A service
 * client uses initServiceExt and exitServiceExt instead, which reach the same startLayer and
 * stopLayer helpers. The static members are shared by all repositories, so s_initialised tells
 * whether the layer runs for any of them, and the destructor clears them with the last repository.
 */
#include "repository/HwRepositoryImplementationPEL.h"

#include "board/HwBlankPEL.h"
#include "board/HwHardwareAccessPelIfbBar0.h"
#include "board/HwIoPortPEL.h"
#include "diagnosis/HwDiagnosePEL.h"
#include "diagnosis/HwFanControl.h"
#include "modulation/HwPelModRegisters.h"
#include "repository/BringUpProgress.h"
#include "usb/HwORVAccess.h"

#include <dresk/HwDebug.h>
#include <fennox/Debug.h>
#include <hal/IHwVariantEeprom.h>
#include <hal_common/board/HwDriverDacIf.h>
#include <hal_common/board/HwDriverInterface.h>
#include <hal_common/board/HwPnPManager.h>
#include <hal_common/board/IHwListModeRecorder.h>
#include <hal_common/board/IHwPelWrite2BusAndTrace.h>
#include <hal_common/interrupts/HwInterruptController.h>
#include <hal_common/jtag/HwJtagDevice.h>
#include <hal_common/modulation/IHwPelDCon.h>
#include <hal_common/modulation/IHwShadowRegPEL.h>
#include <hal_common/repository/CHwHalStateMachine.h>
#include <hal_common/repository/CHwVariantPromCache.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalTrace.h>
#include <taliq/TAVProperties.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

HwRepositoryImplementationPEL::HwRepositoryImplementationPEL()
{
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::HwRepositoryImplementationPEL(): begin - constructor");
    ++s_repositoryCount;
    m_family = familyPel;
    // The flag is static and is only ever switched on here, so a further repository created with
    // the simulation off does not end a simulation that is already running.
    if (TAVProperties::getStringProperty("Simulation", "SimulationMode", "Off", 2) == "On")
        s_simulation = true;
    // In a simulation no plug and play manager is created, and m_pnpManager stays null.
    if (!s_simulation) {
        m_pnpManager = std::make_unique<HwPnPManager>();
        m_pnpManager->initialize();
    }
    m_showProgress = TAVProperties::getStringProperty("StartupProcess", "ProgressBar", "1", 0) == "1";

    if (CHwHalStateMachine* machine = CHwHalStateMachine::createHalStateMachineAccess()) {
        // initIfc compares the previous state with this one to decide whether the minimum bring-up
        // is still to be done.
        machine->enterHalState(HwHalStateInitial);
        printState("HwRepositoryImplementationPEL", "state machine created");
    }
    standardErrorPrintf("HwRepositoryImplementationPEL::HwRepositoryImplementationPEL(): variant PROM cache %s\n",
                        CHwVariantPromCache::createVariantPromAccess() ? "created" : "NOT created");
    createMultiplierLink();
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::HwRepositoryImplementationPEL(): end - constructor");
}

HwRepositoryImplementationPEL::~HwRepositoryImplementationPEL()
{
    TAVUtility::traceMessage("~HwRepositoryImplementationPEL: begin - destructor");
    stopMultiplierLink();
    stopDiagnosis();
    TAVUtility::traceMessage("~HwRepositoryImplementationPEL: delete Plug And Play Manager");
    m_pnpManager.reset();
    TAVUtility::traceMessage("~HwRepositoryImplementationPEL: delete Interrupt Controller");
    // The drivers of all board instances are released while the interrupt controller still exists.
    for (std::uint32_t instance = 0; instance < boardInstanceCount; ++instance)
        releaseDriver(instance);
    m_interruptController.reset();
    TAVUtility::traceMessage("~HwRepositoryImplementationPEL: delete diagnose");
    m_diagnose.reset();
    m_dcon.reset();
    m_shadowReg.reset();
    HwIoPortPEL::releaseDigiPort(this);
    m_busWriter.reset();

    // The pointer takes ownership, so the state machine is deleted at the end of this block. Both
    // printState calls need the machine and therefore stand inside it.
    if (const std::unique_ptr<CHwHalStateMachine> machine{CHwHalStateMachine::createHalStateMachineAccess()}) {
        printState("~HwRepositoryImplementationPEL", "start");
        machine->enterHalState(HwHalStateNone);
        printState("~HwRepositoryImplementationPEL", "end");
    }
    delete CHwVariantPromCache::createVariantPromAccess();
    standardErrorPrintf("~HwRepositoryImplementationPEL: state machine and variant PROM cache deleted\n");

    // Only the last repository resets the shared state. With two of them, the first destructor
    // brings the count to 1 and leaves everything as it is, and the second brings it to 0.
    if (--s_repositoryCount == 0) {
        s_initialised = false;
        s_simulation = false;
        s_serviceExtCount = 0;
        s_modelDetected = false;
        HwPelModRegisters::resetSharedState();
        HwIoPortPEL::resetSharedState();
        HwBlankPEL::resetSharedState();
        HwDriverDacIf::resetSharedState();
        HwVirtexIIFpga::resetSharedState();
    }
    TAVUtility::traceMessage("~HwRepositoryImplementationPEL: end - destructor");
}

// Moves the state machine to the requested state and initialises hardware when that is a step up.
// Going from the initial state straight to full hardware runs both bring-up stages, going there
// from a state in between runs the second stage alone, and a step down touches no hardware here.
// Without a state machine it returns 0 and does nothing.
int HwRepositoryImplementationPEL::initIfc(HwEHalState command)
{
    CHwHalStateMachine* machine = CHwHalStateMachine::createHalStateMachineAccess();
    if (!machine)
        return 0;
    printState("initIfc", "start");

    // Has to be read before enterHalState, after which the machine no longer tells where it came
    // from.
    const HwEHalState previous = machine->getHalState();
    const HwEHalStateChange change = machine->enterHalState(command);
    // A forbidden change gives -1. Asking for the state that is already reached counts as success.
    int result = change == HwEHalStateChange::NotAllowed ? -1 : 0;
    // The comparison relies on the states being numbered in the order of how much hardware they
    // bring up.
    if (change == HwEHalStateChange::Changed && command > previous) {
        if (previous == HwHalStateInitial)
            result = initializeHwToMinimum();
        // The second stage receives the result of the first, or 0 if the first did not run now,
        // and its own result replaces it.
        if (command == HwHalStateFullHardware)
            result = initializeHwUpToMaximum(result);
    }

    if (result != 0)
        standardErrorPrintf("HwRepositoryImplementationPEL::initIfc(): HAL state %d not attained!\n", command);
    printState("initIfc", "end");
    return result;
}

// Stops the users of the hardware first, then gives up the access to instance 0, and ends the
// layer last. The result is the counter that initServiceExt raises, not an error code.
std::uint32_t HwRepositoryImplementationPEL::exitIfc()
{
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): begin - removing repository");
    printState("exitIfc", "start");
    stopMultiplierLink();
    stopDiagnosis();

    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): remove interrupt stuff");
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): remove pci bars for all devices");
    releaseInstanceAccess(0);

    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): remove repository");
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): call exit of fennox and Utility");
    stopLayer();
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): end - removing repository");
    printState("exitIfc", "end");
    return s_serviceExtCount;
}

// Hands out this repository to a service client; the caller may pass null if it does not want the
// pointer. The first call starts the layer and opens either the simulation or the interface
// board's BAR 0. Later calls find the layer running and just put the state machine into the
// minimum hardware state.
std::uint32_t HwRepositoryImplementationPEL::initServiceExt(IHwRepository** repository)
{
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::initServiceExt(): begin - init repository service ext");
    printState("initServiceExt", "start");
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::initServiceExt(): retrieve HwRepositoryImplementationPEL");
    if (repository)
        *repository = this;
    ++s_serviceExtCount;

    // Remembered now because startLayer sets s_initialised, and the return value below still
    // depends on the earlier value.
    const bool firstStart = !s_initialised;
    if (firstStart) {
        // A service client has a console of its own, which traces must not fill.
        Debug::setOutputReceiver(Debug::allModules, [](const QString&) {});
        startLayer();
        if (s_simulation)
            setSimulationConfiguration();
        else
            smallPelIfbBar0Init();
    } else if (CHwHalStateMachine* machine = CHwHalStateMachine::createHalStateMachineAccess()) {
        machine->enterHalState(HwHalStateMinimumHardware);
        printState("initServiceExt", "end");
    }
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::initServiceExt(): end - init repository");
    return firstStart ? HalError::internalCode : 0;
}

// Undoes the start for a service client. Unlike exitIfc it also releases the driver of instance 0
// itself, after the access that was opened on it.
int HwRepositoryImplementationPEL::exitServiceExt()
{
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exitServiceExt(): begin - removing repository");
    stopDiagnosis();
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): remove pci bars for all devices");
    releaseInstanceAccess(0);
    TAVUtility::traceMessage("HwRepositoryImplementationPEL::exit(): remove pelifb pci driver");
    releaseDriver(0);
    stopLayer();
    Debug::setOutputReceiver(Debug::allModules, nullptr);
    return 0;
}

// The utility layer comes up first and goes down last, so HwDebug has it for its whole life;
// stopLayer keeps the reverse order.
void HwRepositoryImplementationPEL::startLayer()
{
    TAVUtility::initUtility();
    HwDebug::init();
    registerHalErrors();
    s_initialised = true;
}

void HwRepositoryImplementationPEL::stopLayer()
{
    m_progress.reset();
    // With the flag cleared, the next initServiceExt counts as a first start again.
    s_initialised = false;
    HwDebug::exit();
    TAVUtility::exitUtility();
}

// Prints nothing when there is no state machine.
void HwRepositoryImplementationPEL::printState(const char* operation, const char* moment)
{
    if (CHwHalStateMachine* machine = CHwHalStateMachine::createHalStateMachineAccess()) {
        standardErrorPrintf("HwRepositoryImplementationPEL::%s(): %s, HAL state %d\n", operation, moment,
                            machine->getHalState());
    }
}

} // namespace VqTolm
