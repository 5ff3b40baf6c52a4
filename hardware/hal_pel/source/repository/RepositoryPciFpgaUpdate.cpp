// Reprogramming the PROM from which the interface board's own FPGA starts.

#include "repository/BringUpProgress.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/board/ObjectTrace.h>
#include <hal_common/jtag/ByteCodeExitCodes.h>
#include <hal_common/jtag/HwJtagChain.h>
#include <hal_common/repository/CProgressThread.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalMessageBox.h>
#include <hal_common/repository/HwBootFiles.h>
#include <pirrel/Pirrel.h>
#include <sostra/HwNameTables.h>
#include <taliq/TAVProperties.h>

#include <algorithm>

namespace VqTolm {

namespace {

constexpr const char* pageTitle = "Initialisation";
constexpr const char* kernelSection = "KernelMisc";

// Counts the first attempt as well, so at most four retries follow it.
constexpr int attemptCount = 5;
constexpr unsigned programmingSeconds = 120;
constexpr double progressStepSeconds = 0.1;
constexpr unsigned promInChain = 1;

// With the two constants below, these are the boot devices that kindOf can name.
constexpr int fpgaBootDevices[] = {0, 1, 3, 4, 5, 6, 7, 10, 11, 13, 14, 15, 16, BootDevice::interfaceFpga};
constexpr int usbControllerBootDevice = 2;
constexpr int signalProcessorBootDevice = 12;

/// Empty when it is not known what the boot device is.
QString kindOf(int bootDevice)
{
    if (bootDevice == usbControllerBootDevice)
        return "USB Microcontroller (EZUSB)";
    if (bootDevice == signalProcessorBootDevice)
        return "Digital Signal Processor";
    return std::count(std::begin(fpgaBootDevices), std::end(fpgaBootDevices), bootDevice) > 0 ? "FPGA" : "";
}

// Shows the failure to the user and records the same page as an error. For a boot device of
// unknown kind the title stays empty and the page has nothing but the exit code and its text.
void reportBootFailure(HwEBguDevice board, int bootDevice, int exitCode)
{
    QString title;
    QString page;
    if (const QString kind = kindOf(bootDevice); !kind.isEmpty()) {
        title = "Booting " + kind + " ...";
        page = QString("<h3 align=\"center\">Error while booting %1 %2 on %3 device board!</h3>")
                   .arg(BootDeviceName[bootDevice], kind, BguString[board]);
    }
    page += QString("<p>Error Code (%1): %2!</p>").arg(exitCode).arg(byteCodeExitText(exitCode));
    showCriticalPage(title, page, MessageBoxCode::ok);
    Pirrel().set(HalError::fpgaBootFailed, page);
}

/// Switches a setting of the trace core on or off for a scope.
class ForcedTraceSwitch
{
public:
    // Changes the setting only if its on or off meaning differs from what is wanted. A value of 2
    // already counts as on, so asking for on leaves the 2 alone, while asking for off writes 0.
    ForcedTraceSwitch(const char* key, int defaultValue, bool on)
        : m_key(key), m_before(TAVProperties::getIntegerProperty(section, key, defaultValue, 1)),
          m_changed((m_before != 0) != on)
    {
        if (m_changed)
            TAVProperties::setIntegerProperty(section, m_key, on ? 1 : 0);
    }

    // Puts back the exact earlier number and not just on or off: a 2 that was switched to 0
    // becomes 2 again.
    ~ForcedTraceSwitch()
    {
        if (m_changed)
            TAVProperties::setIntegerProperty(section, m_key, m_before);
    }

    // A copy would restore the setting a second time, possibly while the original still needs it
    // changed.
    ForcedTraceSwitch(const ForcedTraceSwitch&) = delete;
    ForcedTraceSwitch& operator=(const ForcedTraceSwitch&) = delete;

private:
    static constexpr const char* section = "Fennox";

    // Just the pointer is kept, so the key must outlive the object; string literals do.
    const char* const m_key;
    const int m_before;
    // Computed from m_before and therefore declared after it, since members are initialised in the
    // order of their declaration.
    const bool m_changed;
};

void reportUpToDate()
{
    showInformationPage(pageTitle, "<p align=\"center\"><b>INFORMATION</b></p>"
                                   "<p align=\"center\"><b>The PCI FPGA is up to date!</b></p>"
                                   "<p align=\"center\"><b>An update of the PCI FPGA isn't required!</b></p>");
    Pirrel().signal(HalError::pciFpgaUpToDate, TavPathA);
    Pirrel().flush();
}

// True if the user agrees to the update; otherwise the caller leaves the PROM untouched.
bool confirmUpdate()
{
    return showInformationPage(
        pageTitle, "<p align=\"center\"><b>INFORMATION</b><p>"
                   "<p align=\"center\"><b>For the PCI FPGA (PEL_COM) an update is pending!</b></p>"
                   "<p>The PCI FPGA will be reconfigured now. The new configuration will be available after a reboot "
                   "of the system!</p>"
                   "<p><b>Note: Do not switch off the instrument while reconfiguring the PCI FPGA, because the system "
                   "will be damaged by that!!</b></p>"
                   "<p>Configuring and verifying of the PCI FPGA takes up to 2 minutes!</p>");
}

// Tells the user the result and brings the recorded errors in line with it. Success withdraws both
// the recommendation to update and an earlier update failure, whereas a failure is set in addition
// and the recommendation stays.
void reportOutcome(bool succeeded)
{
    if (succeeded) {
        showInformationPage(pageTitle, "<p align=\"center\"><b>INFORMATION</b></p>"
                                       "<p><b>The PCI FPGA was configured successfully!</b></p>"
                                       "<p><b>Please press OK to shut down instrument!</b></p>");
        Pirrel().signal(HalError::fpgaUpdateSucceeded);
        Pirrel().unset(HalError::pciFpgaUpdateRecommended, TavPathA);
        Pirrel().unset(HalError::fpgaUpdateFailed, TavPathA);
    } else {
        showCriticalPage(pageTitle, "<p align=\"center\"><b>CRITICAL ERROR</b></p>"
                                    "<p align=\"center\">Error while reconfigure PCI FPGA!</p>"
                                    "<p>Please contact the service for more information!</p>");
        Pirrel().set(HalError::fpgaUpdateFailed, TavPathA);
    }
    Pirrel().flush();
}

} // namespace

// Compares, asks the user, programs with retries and reports. The result 0 does not prove that the
// PROM was written: a simulation, an up-to-date FPGA and a refusal by the user give 0 too.
int HwRepositoryImplementationPEL::idPciFpgaUpdate()
{
    if (s_simulation)
        return 0;
    // A non-zero setting asks for the update even if the FPGA is up to date.
    const bool isDemanded = TAVProperties::getIntegerProperty(kernelSection, "ReprogramPelCom", 0, 2) != 0;
    // The warning not to switch the instrument off has to reach the user.
    const ForcedTraceSwitch messageBoxes("enableMessageBoxes", 1, true);
    // Both switches are named objects so that they last until the function returns, on whichever
    // path; a temporary would put its setting back at the end of its own statement.
    const ForcedTraceSwitch informationManager("useInfomanager", 0, false);

    if (isPciFpgaUpToDate() && !isDemanded) {
        reportUpToDate();
        return 0;
    }
    if (!confirmUpdate())
        return 0;

    if (TAVProperties::getIntegerProperty(kernelSection, "DoSlowJtag", 1, 2) == 0)
        TAVProperties::setIntegerProperty(kernelSection, "DoSlowJtag", 1, 0);
    // One attempt. The progress display is local to it, so each retry starts with a new one.
    const auto program = [this] {
        CProgressThread progress("Configuring PCI FPGA", programmingSeconds, progressStepSeconds);
        progress.start();
        return bootBootDevice(BoardSlot::interfaceBoard, HwEJtagDevice::InterfaceBoard, BootDevice::interfaceFpga,
                              promInChain);
    };
    int result = program();
    for (int retry = 0; result != 0 && retry < attemptCount - 1; ++retry) {
        if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelCritical)) {
            dbgout("idPciFpgaUpdate(): Could not configure Configuration Device on PEL COM Board! Hardware Error!)");
            dbgout(QString("idPciFpgaUpdate(): try count %1!").arg(retry));
        }
        result = program();
    }

    reportOutcome(result == 0);
    // The demand is dropped once programming was attempted, even if it failed, so it is not
    // repeated at the next start. A user who refused has left the function earlier, and the demand
    // remains.
    if (isDemanded)
        TAVProperties::setIntegerProperty(kernelSection, "ReprogramPelCom", 0, 2);
    return result;
}

// Programs one boot device over JTAG with the file that suits the board. It returns 0 on success,
// and otherwise either the error from building the chain or the exit code of the programming run.
int HwRepositoryImplementationPEL::bootBootDevice(HwEBguDevice board, HwEJtagDevice jtagDevice, int bootDevice,
                                                  unsigned action)
{
    HwJtagChainBase chain(this);
    // A chain without a controller programs nothing and would call that a success.
    if (const int error = getJtagController(0) ? chain.createChain(board, jtagDevice) : HalError::jtagChainNotCreated) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "bootBootDevice(): Could not create jtag chain for %s device board!", BguString[board]);
        return error;
    }

    // The interface board is the one board whose kind is named here; the others pass LAST.
    const HwEDeviceBoard kind = board == BoardSlot::interfaceBoard ? HwEDeviceBoard::IFBO : HwEDeviceBoard::LAST;
    // The file is chosen with the help of the board's identity numbers, so the board must have
    // been identified first.
    const int result = chain.configure(HwBootFiles(kind, bootDevice, getBoardInfo(board).identity).choice(), action);
    // The step counts as done in the progress display whether or not the programming succeeded.
    if (m_progress)
        m_progress->completeBoot();
    if (result != 0) {
        tracePrintf(*this, HwProtocolTypeRepository, HwProtocolLevelCritical,
                    "bootBootDevice(): Could not configure %s fpga on %s device board!", BootDeviceName[bootDevice],
                    BguString[board]);
        // Comes up for each failed attempt, so during an update the user sees it before the next
        // try begins.
        reportBootFailure(board, bootDevice, result);
    }
    return result;
}

} // namespace VqTolm
