#include "Installation.h"

#include <hal/PciVendor.h>
#include <sostra/CLoaderInterface.h>
#include <sostra/CMessageInterface.h>
#include <sostra/Sostra.h>
#include <taliq/TAVProperties.h>
#include <taliq/TaliqTestSaver.h>
#include <testing/ListedPciBus.h>
#include <testing/RecordingDesktop.h>

#include <QDir>

#include <gtest/gtest.h>

using namespace VqTolm;
using namespace VqTolm::Testing;

namespace {

// Model numbers.
constexpr int pel = 22;
constexpr int tav = 24;
constexpr int naz = 23;
constexpr int qorin = 20;

constexpr std::uint16_t sharedPciId = 0x1311;

class SostraTest : public testing::Test
{
protected:
    SostraTest() { TAVProperties::setLibraryPath(folder.path()); }
    ~SostraTest() override { Sostra::exit(0); }

    static void configure(const char* section, const char* key, const char* value)
    {
        TAVProperties::setStringProperty(section, key, value, 0x11);
    }

    static void simulate(const char* family)
    {
        configure("Simulation", "SimulationMode", "ON");
        configure("Simulation", "PravelFamily", family);
    }

    void installLayer(const QString& name, int modelNumber, QVariant family, const char* library = "TestLayer")
    {
        folder.install(library, name);
        qApp->setProperty(familyProperty(modelNumber).constData(), family);
    }

    static void start() { Sostra::init(false, HwHalStateFullHardware, 0); }

    /// The last box of a start that ends the process.
    static QString fatalText(RecordingDesktop::Button answer = RecordingDesktop::Button::Ok)
    {
        RecordingDesktop fatal;
        fatal.answerWith(answer);
        start();
        EXPECT_EQ(fatal.exitCode(), 1);
        EXPECT_EQ(Sostra::getHalPointer(0), nullptr);
        Sostra::exit(0);
        return fatal.boxes().empty() ? QString() : fatal.boxes().back().text;
    }

    const TaliqTestSaver properties;
    const ModuleTalk talk;
    Installation folder;
    RecordingDesktop desktop;
    ListedPciBus noDevices;
};

TEST_F(SostraTest, LoadsRestartsAndUnloadsALayer)
{
    simulate("PEL");
    installLayer("hal_pel.so", pel, 4);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Sostra::getHalPointer(0), nullptr);
        start();
        EXPECT_EQ(takeCalls(), "create 22, init 3, loaded");
        EXPECT_NE(Sostra::getHalPointer(0), nullptr);
        EXPECT_EQ(Sostra::getHalPointer(-1), nullptr);
        EXPECT_EQ(Sostra::getPravelFamily(0), 4);
        EXPECT_TRUE(Sostra::isSimulationMode(0));

        Sostra::init(false, HwHalStateMinimumHardware, 0);
        Sostra::exit(7);
        EXPECT_EQ(takeCalls(), "init 2");

        Sostra::exit(0);
        EXPECT_EQ(takeCalls(), "exit, destroy");
        EXPECT_EQ(Sostra::getZarDirSwLoader(0), nullptr);
        EXPECT_EQ(Sostra::getPravelFamily(0), 0);
    }
    EXPECT_TRUE(desktop.boxes().empty());
}

TEST_F(SostraTest, ChoosesTheLayerFromSettingsAndPciDevices)
{
    const struct
    {
        const char *mode, *family, *model, *deviceName, *werxHack;
        std::uint16_t pciId;
        const char* file;
        int modelNumber;
        bool simulated;
    } cases[] = {
        {"Off", "Melvar", "", "", "", 0x1351, "hal_melvar.so", 31, true},
        {"Off", "Ostrel2", "", "", "", 0, "hal_ostrel2.so", 26, true},
        {"Off", "VORNA-GUI", "", "", "", 0, "hal_vornagui.so", 35, true},
        {"on", "TAV", "", "", "", 0x1351, "hal_tav.so", 24, true},
        {"On", "jurk", "calden", "", "", 0, "hal_calden.so", 21, true},
        {"On", "jurk", "JALDO", "", "", 0, "hal_jurk.so", 21, true},
        {"Off", "TAV", "", "", "", 0x1351, "hal_pel.so", 22, false},
        {"Off", "TAV", "", "", "", 0x132A, "hal_jurk.so", 21, false},
        {"Off", "TAV", "", "LIF", "", 0x132A, "hal_lif.so", 29, false},
        {"Off", "TAV", "", "WERX", "On", 0, "hal_jurk.so", 21, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        configure("Simulation", "SimulationMode", row.mode);
        configure("Simulation", "PravelFamily", row.family);
        configure("Simulation", "Model", row.model);
        configure("Simulation", "Werx2Hack", row.werxHack);
        configure("DRI", "DeviceName", row.deviceName);
        const ListedPciBus bus({{0x8086, 0x1329, "another vendor's"}, {instrumentVendorId, row.pciId, "ours"}});
        installLayer(row.file, row.modelNumber, 4);

        start();
        EXPECT_EQ(takeCalls(), QString("create %1, init 3, loaded").arg(row.modelNumber));
        EXPECT_EQ(Sostra::isSimulationMode(0), row.simulated);
        Sostra::exit(0);
        takeCalls();
        QFile::remove(folder.path(row.file));
    }
    EXPECT_TRUE(desktop.boxes().empty());
}

TEST_F(SostraTest, OffersSimulationWhenThereIsNoBoard)
{
    using Button = RecordingDesktop::Button;
    const QString question = "ERROR!\nNo PCI devices detected!\nActivate Simulation Mode?\n";
    EXPECT_EQ(fatalText(Button::None), question);
    EXPECT_TRUE(fatalText(Button::No).contains("Could not determine PravelFamily"));

    configure("Simulation", "PravelFamily", "PEL");
    installLayer("hal_pel.so", pel, 4);
    desktop.answerWith(Button::Yes);
    start();
    EXPECT_EQ(desktop.boxes().size(), 1u);
    EXPECT_FALSE(desktop.exitCode());
    EXPECT_TRUE(Sostra::isSimulationMode(0));
    EXPECT_NE(Sostra::getHalPointer(0), nullptr);
    EXPECT_EQ(TAVProperties::getStringProperty("Simulation", "SimulationMode", "", 3, nullptr), "On");
}

TEST_F(SostraTest, EndsTheProcessWhenTheLayerCannotBeLoaded)
{
    simulate("WERX");
    const QString notFound = "Dll for instrument WERX Hal_JURK.dll not found \nPress OK to exit !";
    EXPECT_EQ(fatalText(), notFound);
    writeFile(folder.path("hal_jurk.so"), "no library");
    EXPECT_EQ(fatalText(), notFound);
    folder.install("TestPlugin", "hal_jurk.so");
    EXPECT_EQ(fatalText(), "No entry point found\nPress OK to exit ");

    simulate("nothing known");
    EXPECT_EQ(fatalText(RecordingDesktop::Button::Yes),
              "Dll for instrument  (Hal_.dll) not found \nPress OK to exit !");
    configure("Simulation", "Werx2Hack", "On");
    EXPECT_EQ(fatalText(), "Dll for instrument  Hal_.dll not found \nPress OK to exit !");
}

TEST_F(SostraTest, CopesWithALayerThatCannotDestroyOrMakesNoRepository)
{
    simulate("PEL");
    installLayer("hal_pel.so", pel, 4, "TestLayerWithoutDestroy");
    start();
    Sostra::exit(0);
    EXPECT_EQ(takeCalls(), "create 22, init 3, loaded, exit");

    installLayer("hal_pel.so", pel, QVariant());
    start();
    Sostra::exit(0);
    EXPECT_EQ(takeCalls(), "create 22");
    EXPECT_FALSE(desktop.exitCode());
}

TEST_F(SostraTest, ProbeKeepsTheLayerOfTheReportedFamily)
{
    const ListedPciBus bus({{instrumentVendorId, sharedPciId, ""}});
    start();
    EXPECT_EQ(Sostra::getHalPointer(0), nullptr);
    Sostra::exit(0);

    installLayer("hal_tav.so", tav, 0x1);
    start();
    Sostra::exit(0);
    EXPECT_EQ(takeCalls(), "create 24, init 2, init 3, exit, destroy");

    // The first library's missing entry point does not spoil the later success.
    folder.install("TestPlugin", "hal_tav.so");
    installLayer("Hal_NAZ.so", naz, 0x40);
    installLayer("Hal_QORIN.so", qorin, 0x40);
    start();
    EXPECT_EQ(takeCalls(), "create 23, init 2, exit, destroy, create 20, init 3");
    EXPECT_EQ(Sostra::getPravelFamily(0), 0x40);
    EXPECT_FALSE(desktop.exitCode());
}

TEST_F(SostraTest, ProbeFailuresEndTheProcess)
{
    const ListedPciBus bus({{instrumentVendorId, sharedPciId, ""}});
    installLayer("Hal_TAV.so", tav, 0x100);
    EXPECT_EQ(fatalText(), "Dll for instrument NAZ Hal_TAV.dll not found \nPress OK to exit !");
    writeFile(folder.path("Hal_NAZ.so"), "no library");
    EXPECT_EQ(fatalText(), "Cannot open Dll for instrument NAZ Hal_TAV.dll\nPress OK to exit !");
    installLayer("Hal_TAV.so", tav, 0);
    EXPECT_TRUE(fatalText().contains("Unknown Device"));

    // A family outside the table, followed by a layer that makes no repository.
    installLayer("Hal_TAV.so", tav, 0x4);
    installLayer("Hal_NAZ.so", naz, QVariant());
    takeCalls();
    EXPECT_TRUE(fatalText().contains("Unknown Device"));
    EXPECT_EQ(takeCalls(), "create 24, init 2, exit, destroy, create 23");
}

TEST_F(SostraTest, ServiceExtensionDestroysOnlyWhatItMade)
{
    simulate("PEL");
    installLayer("hal_pel.so", pel, 4);
    const auto beginTwoExtensions = [] {
        for (int count = 0; count < 2; ++count) {
            IHwRepository* repository = nullptr;
            EXPECT_EQ(Sostra::initServExt(&repository, 0), 0);
            EXPECT_NE(repository, nullptr);
            EXPECT_EQ(repository, Sostra::getHalPointer(0));
        }
    };

    beginTwoExtensions();
    Sostra::exitServExt(0);
    EXPECT_EQ(takeCalls(), "create 22, initService, loaded");
    Sostra::exitServExt(0);
    EXPECT_EQ(takeCalls(), "exitService, destroy");
    EXPECT_EQ(Sostra::getHalPointer(0), nullptr);

    // The application joins the extension, and later the extension joins the application.
    for (const char* expected : {"create 22, initService, loaded, init 3", "init 3"}) {
        beginTwoExtensions();
        start();
        Sostra::exitServExt(0);
        Sostra::exitServExt(0);
        EXPECT_EQ(takeCalls(), expected);
        EXPECT_NE(Sostra::getHalPointer(0), nullptr);
    }
}

TEST_F(SostraTest, InstallsThePluginLoaderWithItsSink)
{
    simulate("PEL");
    installLayer("hal_pel.so", pel, 4);
    start();
    EXPECT_NE(Sostra::getZarDirSwLoader(0), nullptr);
    EXPECT_EQ(Sostra::getZarDirSwLoaderIfc(0), nullptr);
    Sostra::exit(0);

    QDir().mkpath(folder.path("Zar/Plugins/extra"));
    start();
    CLoaderInterface* loader = Sostra::getZarDirSwLoaderIfc(0);
    ASSERT_NE(loader, nullptr);
    EXPECT_NE(loader->getLoaderInterface("extra"), nullptr);
    IClass* sink = loader->getObject(1, 2);
    EXPECT_NE(dynamic_cast<CMessageInterface*>(sink), nullptr);
    EXPECT_EQ(loader->releaseObject(sink), CLoaderInterface::Released);
}

} // namespace
