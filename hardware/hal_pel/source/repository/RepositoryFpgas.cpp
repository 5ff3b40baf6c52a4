// Finding the FPGAs' files, and loading the two FPGAs that forget their configuration.

#include "jtag/HwPelModFpgaConfigurator.h"
#include "modulation/HwPelMod.h"
#include "modulation/HwPelModFifo.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/repository/HalMessageBox.h>
#include <hal_common/repository/HwBootFiles.h>
#include <pirrel/Pirrel.h>

#include <QFile>

namespace VqTolm {

namespace {

// Holds what load() needs for one FPGA. slot addresses the loader, while boardSlot selects the
// board whose identity picks the file. Both constants below are filled by position, so a new field
// must keep the order.
struct LoadedFpga
{
    const char* name;
    std::uint16_t slot;
    HwEDeviceBoard board;
    HwEBguDevice boardSlot;
    int bootDevice;
    const char* fallbackFile;
    int flags;
};

constexpr LoadedFpga modulationFpga = {"PEL_MOD",
                                       FifoSlot::modulationBoard,
                                       HwEDeviceBoard::ADU,
                                       BoardSlot::alcDdsUnit,
                                       BootDevice::modulationFpga,
                                       "./ConfigFiles/pel_mod.bit",
                                       HwFpgaConfiguratorBase::pulseControlFirst};
constexpr LoadedFpga serialIoFpga = {"PEL_SIO",
                                     FifoSlot::frequencySynthesis,
                                     HwEDeviceBoard::FSYN,
                                     BoardSlot::frequencySynthesis,
                                     BootDevice::serialIoFpga,
                                     "./ConfigFiles/pel_sio.bit",
                                     HwFpgaConfiguratorBase::finishAndCheck};

// Loads one FPGA with the file chosen for its board. It returns no error; the result stays in the
// loader, where bootPelFpgas() asks for it afterwards.
void load(IHwRepository& repository, HwPelModFpgaConfigurator& loader, const LoadedFpga& fpga)
{
    const HwSBoardInfo info = repository.getBoardInfo(fpga.boardSlot);
    repository.findFpgaConfigFile(fpga.board, fpga.bootDevice, info.identity);
    // A new HwBootFiles is built after the search, with the same board, device and identity, to
    // read back the choice that findFpgaConfigFile() may just have made. Without a choice the
    // fallback file, relative to the working directory, is used.
    const QString choice = HwBootFiles(fpga.board, fpga.bootDevice, info.identity).choice();
    loader.setFilename(choice == HwBootFiles::noChoice ? fpga.fallbackFile : choice);
    loader.configureFpga(fpga.flags);
}

void showLoadFailure(const QString& problem, const QString& reason = {})
{
    showCriticalPage("Initialization", "<h3 align=\"center\">! ! C R I T I C A L   E R R O R ! !</h3>"
                                       "<h3 align=\"center\">" +
                                           problem + "</h3>" + reason + "<p>Please contact the service for help!</p>");
}

// Does nothing for error 0, so the caller can pass both results without testing them.
void showLoadError(const LoadedFpga& fpga, int error)
{
    if (error != 0) {
        showLoadFailure(QString("Error while configuring %1 FPGA!").arg(fpga.name),
                        "<p>(" + Pirrel().getErrorText(error) + ")</p>");
    }
}

QString extensionOf(int bootDevice)
{
    if (bootDevice == BootDevice::modulationFpga || bootDevice == BootDevice::serialIoFpga)
        return "bit";
    return bootDevice == BootDevice::interfaceFpga ? "jbc" : "";
}

} // namespace

// Makes sure a file is chosen for this FPGA, if one can be found. A choice that already exists is
// kept and nothing is searched. Then comes the one exact file name, and after it three name
// beginnings that share less and less with the board. If all fail, the operator is told and no
// choice is made.
void HwRepositoryImplementationPEL::findFpgaConfigFile(HwEDeviceBoard board, int bootDevice,
                                                       const std::uint32_t* identity)
{
    const HwBootFiles files(board, bootDevice, identity);
    if (files.choice() != HwBootFiles::noChoice)
        return;

    const QString folder = HwBootFiles::standardFolder();
    const QString extension = extensionOf(bootDevice);
    // An exact match ends the search, even if the folder holds newer files for related boards.
    const QString candidate = folder + files.stem(3, 1) + "." + extension;
    if (QFile::exists(candidate)) {
        files.choose(candidate, 2);
        return;
    }
    // Among the files that share the most with the board the newest wins, even if an older one is closer.
    for (const QString& beginning : {files.stem(2, 2), files.stem(1, 2) + "_", files.stem(0, 2) + "_"}) {
        // The first beginning with any match decides, so a file found under a broader one cannot
        // displace it. last() needs the test for an empty list before it, and relies on list()
        // putting the newest name at the end.
        if (const QStringList names = HwBootFiles::list(folder, beginning, extension); !names.isEmpty()) {
            files.choose(folder + names.last(), 2);
            return;
        }
    }

    if (chkdbg(HwProtocolTypeRepository, HwProtocolLevelCritical))
        dbgout(files.missingFileTrace(candidate));
    showCriticalPage("Initialisation", QString("<h3 align=\"center\">FPGA configuration file missing!</h3>"
                                               "        <h3>Fpga configuration file doesn't exist!</h3><ul>"
                                               "<li>File: <code><i>%1</i></code></li>"
                                               "FPGA: <code><i>%2</i></code></li>"
                                               "Device Board: <code><i>%3</i></code></li></ul>")
                                           .arg(candidate, files.deviceName(), files.boardName()));
}

// Loads both FPGAs and sets up the modulation board only if they report done. It returns nothing:
// a failure is shown to the operator, and the bring-up then carries on.
void HwRepositoryImplementationPEL::bootPelFpgas()
{
    HwPelModFpgaConfigurator modulationLoader(this, modulationFpga.slot);
    load(*this, modulationLoader, modulationFpga);
    // Both loaders live until the end of the function because their errors are read after the
    // common check.
    HwPelModFpgaConfigurator serialIoLoader(this, serialIoFpga.slot);
    load(*this, serialIoLoader, serialIoFpga);

    // The two share one DONE line.
    if (serialIoLoader.done()) {
        HwPelMod(this).initFPGA();
        return;
    }
    showLoadError(modulationFpga, modulationLoader.getError());
    showLoadError(serialIoFpga, serialIoLoader.getError());
    // Covers the case where neither loader noticed an error and the line still does not report
    // done. Without it the failure would go unseen.
    if (modulationLoader.getError() == 0 && serialIoLoader.getError() == 0)
        showLoadFailure("PEL_MOD or PEL_SIO FPGA could not be configured!");
}

} // namespace VqTolm
