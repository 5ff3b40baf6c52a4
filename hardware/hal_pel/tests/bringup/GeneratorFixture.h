#pragma once

#include "support/BoardFixture.h"
#include "support/Datablocks.h"

#include <anchor/TAVAnchorInterface.h>
#include <bench/VirtualMemoryChip.h>
#include <umbrix/UmbrixTestSaver.h>

namespace VqTolm::Testing {

/// While it lives, the layer has a hosting program with a busy and a protection module.
class TestHost : public TAVAnchorInterface, public TAVBusyModuleInterface, public TAVProtectionModuleInterface
{
public:
    TestHost();
    ~TestHost() override;

    const char* getPravelFamilyStringUpperCase() override { return "PEL"; }
    void getVersionInfo(QString& version, QString& date, QString& platformVersion, QString* servicePack,
                        QString* patchVersion) override;
    const char* getName() const override { return "Test"; }
    int getModuleId() const override { return 0; }
    void beginBusy(int reason) override { busyNotices.push_back(reason); }
    void endBusy(int reason) override { busyNotices.push_back(-reason); }
    bool isProtected(int kind) override { return protecting || kind != 2; }

    bool protecting = false;
    std::vector<int> busyNotices; ///< Negative for the end.
};

/// A generator on the virtual board: the modules that it cannot do without, and a boot file for each FPGA.
class GeneratorFixture : public BoardFixture
{
protected:
    using Chip = Bench::VirtualMemoryChip;
    using Button = RecordingDesktop::Button;

    static constexpr unsigned microwaveInterfaceDevice = 340;
    static constexpr unsigned detectorDevice = 376;

    GeneratorFixture();
    ~GeneratorFixture() override { stopLayer(); }

    /// Variant 2, hardware code 1, product index 3.04.
    static Bytes identity(const QString& name, std::uint32_t partNumber, std::uint32_t serialNumber);
    /// The module's serial number is its device number.
    void plugIn(unsigned device, const QString& name, std::uint32_t partNumber = 0, const Bytes& furtherBlocks = {});
    void pullOut(unsigned device) { board.serialBus().attach(device, 0, nullptr); }
    QString bootFile(const QString& name) const { return installation.path("ConfigFiles/BootFiles/" + name); }

    /// The result of the bring-up.
    static int bringUp(HwEHalState state = HwHalStateFullHardware);
    static IHwCommonCmdsIfc& commands() { return *repository().getCommonCmdsIfc(); }
    static QStringList hardwareList(std::uint32_t path);
    static std::string activeErrors() { return Pirrel().getErrorListForScpi(true).toStdString(); }
    std::vector<std::string> pages() const;

    /// The bring-up shows bars, and the progress client learns once whether there is a daemon.
    const UmbrixTestSaver progress;
    TemporaryFolder installation;
    std::map<unsigned, std::shared_ptr<Chip>> chips; ///< By serial-bus device.
};

/// Takes over a list that the common commands have handed out.
QStringList takeList(QString* list, std::uint32_t count);

} // namespace VqTolm::Testing
