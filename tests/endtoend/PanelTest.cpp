/*
 * Operates the running program through its panel as an operator would, then compares what the
 * labels show, which DAC codes reach the bench's multiplier and which SCPI commands reach its
 * generator. A test usually picks a multiplier with start(), which returns once that multiplier
 * has arrived, and calls configure() before it expects the generator to be driven. The generator
 * runs at a sixth of the multiplier's output frequency, so 75 GHz appears as 12500000000 Hz.
 * type() leaves a value unconfirmed while enter() adds the Return key, and several tests rest on
 * that difference.
 */
#include "Workbench.h"

#include "multiplier/Callback.h"
#include "multiplier/DeviceTable.h"
#include "multiplier/ScpiPort.h"
#include "multiplier/SettingsFile.h"

#include <taliq/TAVProperties.h>
#include <testing/RecordingDesktop.h>

#include <QApplication>
#include <QDir>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

namespace VqTolm::Testing {
namespace {

using Panel = Workbench;
using testing::IsEmpty;
using testing::Pair;

/// What the operator can read there.
QString shown(const QLabel& label)
{
    // isVisible() is also false while a parent is hidden, so an empty result can mean a hidden
    // label as well as one without text.
    return label.isVisible() ? label.text() : QString();
}

TEST_F(Panel, IsNotOpenedWithoutARepository)
{
    const RecordingDesktop desktop;
    TAVProperties::setRootDir(folder.path("empty"));
    EXPECT_EQ(Application().start(), Application::noHardwareLayer);
    // Ends the test here if no box was recorded, because back() must not be called on an empty
    // list.
    ASSERT_THAT(desktop.boxes(), testing::Not(IsEmpty()));
    EXPECT_EQ(desktop.boxes().back().text, "No hardware layer for the multiplier could be loaded.");
}

TEST_F(Panel, DrivesADacMultiplierFromItsLowestLevel)
{
    start(Preset::tuningDac);
    EXPECT_EQ(shown(panel().m_TitleLabel), "ORV Frequency Multiplier\n75 - 110 GHz");
    EXPECT_EQ(panel().m_FreqEdit.text(), "75.000000000");
    EXPECT_EQ(panel().m_LevelEdit.text(), "-15.00");
    EXPECT_THAT(lastDacCodes(), Pair(1, 1));
    // Until configure() ticks generator control, nothing is sent to the generator, although the
    // panel already shows a frequency.
    EXPECT_THAT(generator.takeCommands(), IsEmpty());

    configure({});
    // The comma counts as a decimal separator: 85 GHz / 6 gives the 14166666667 Hz expected below,
    // rounded to whole hertz.
    enter(panel().m_FreqEdit, "85,0");
    // Drops the requests caused by the frequency, so that the list below holds just the one
    // request that the level causes.
    multiplier.clearRecords();
    enter(panel().m_LevelEdit, "4");
    // The DAC codes stand in the request with their low byte first: 0x40, 0x9C is 0x9C40 = 40000,
    // and the 1 four bytes later is the second code.
    EXPECT_THAT(multiplier.requests(),
                testing::ElementsAre(Bytes{0x06, 0xCB, 12, 0, 0x40, 0x9C, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    expectGeneratorSetting("14166666667", "7.00", "OFF");

    click(panel().m_RfButton);
    expectGeneratorSetting("14166666667", "7.00", "ON");
    EXPECT_EQ(panel().m_RfButton.text(), "RF ON");

    // A frequency that was typed and never confirmed goes out too, and then with its own DAC code.
    // A level does not, however high it is.
    type(panel().m_FreqEdit, "90");
    type(panel().m_LevelEdit, "25");
    click(panel().m_RfButton);
    expectGeneratorSetting("15000000000", "7.00", "OFF");
    // 41000 is the code for 90 GHz at the confirmed 4 dBm. The typed 25 has no part in it.
    EXPECT_THAT(lastDacCodes(), Pair(41000, 1));
}

TEST_F(Panel, ClampsToTheMultipliersLimitsAndSaysSo)
{
    start(Preset::tuningDac);
    enter(panel().m_FreqEdit, "110");
    // A value exactly on the limit is accepted without a message; only the 200 beyond it is
    // clamped and reported.
    EXPECT_EQ(shown(panel().m_FreqLimitLabel), "");
    enter(panel().m_FreqEdit, "200");
    EXPECT_EQ(shown(panel().m_FreqLimitLabel), "ORV multiplier reached upper frequency limit");
    EXPECT_EQ(panel().m_FreqEdit.text(), "110.000000000");

    enter(panel().m_LevelEdit, "25");
    EXPECT_EQ(shown(panel().m_LevelLimitLabel), "ORV multiplier reached upper level limit");
    EXPECT_THAT(lastDacCodes(), Pair(60000, 1));
    enter(panel().m_LevelEdit, "-50");
    EXPECT_EQ(shown(panel().m_LevelLimitLabel), "ORV multiplier reached lower level limit");
    // The lower limit depends on the frequency: at 110 GHz it is -18.50, below the -15.00 that the
    // panel starts with at 75 GHz.
    EXPECT_EQ(panel().m_LevelEdit.text(), "-18.50");
}

TEST_F(Panel, ShowsTheScrewPositionAndSendsNoDacCodes)
{
    start(Preset::tuningScrew);
    configure({});
    enter(panel().m_FreqEdit, "70");
    enter(panel().m_LevelEdit, "2");
    EXPECT_EQ(shown(panel().m_SubtitleLabel), "Mechanically Controlled Attenuator");
    EXPECT_EQ(shown(panel().m_ScrewLabel), "3.000");
    expectGeneratorSetting("11666666667", "7.00", "OFF");
    // The operator turns the screw by hand, so the panel only shows its position, and even the
    // confirmed level must not cause a DAC request.
    EXPECT_THAT(multiplier.dacValues(), IsEmpty());
}

TEST_F(Panel, BridgesACalibrationCellThatHoldsNoNumber)
{
    Bench::MultiplierProfile profile = Bench::presetProfile(Preset::tuningScrew);
    // Index of the calibration cell behind the 3.000 that the previous test reads at 70 GHz and 2
    // dBm. With NaN there in each row, the same position has to come out of the neighbouring
    // cells.
    const std::size_t position3 = 6;
    for (std::vector<float>& levels : profile.tuningScrew->levels)
        levels[position3] = std::numeric_limits<float>::quiet_NaN();
    start(profile);
    enter(panel().m_FreqEdit, "70");
    enter(panel().m_LevelEdit, "2");
    EXPECT_EQ(shown(panel().m_ScrewLabel), "3.000");
}

TEST_F(Panel, ShowsTheLevelOfAMultiplierWithoutControl)
{
    start(Preset::fixedLevel);
    configure({});
    enter(panel().m_FreqEdit, "62.5");
    EXPECT_EQ(shown(panel().m_LevelLabel), "13.75");
    EXPECT_FALSE(panel().m_LevelEdit.isVisible());
    expectGeneratorSetting("10416666667", "7.00", "OFF");
    EXPECT_THAT(multiplier.dacValues(), IsEmpty());

    // With its switch at 0, a DAC multiplier is one of these, and its DAC is opened fully.
    unplug();
    Bench::MultiplierProfile switchedOff = Bench::presetProfile(Preset::tuningDac);
    switchedOff.switchPosition = 0;
    // Exchanged while unplugged, so that the program meets the new profile as a fresh arrival when
    // plug() follows.
    multiplier.setProfile(switchedOff);
    plug();
    EXPECT_EQ(shown(panel().m_LevelLabel), "15.00");
    EXPECT_THAT(lastDacCodes(), Pair(60000, 0));
}

TEST_F(Panel, OffersDacCodesForAnUnprogrammedMultiplier)
{
    start(Preset::unprogrammed);
    EXPECT_EQ(shown(panel().m_FreqCaption), "DAC 0 value");
    EXPECT_EQ(shown(panel().m_SwitchLabel), "switch position = 1");

    // The edit takes digits only: the point and the x are dropped, which leaves 1234. It needs no
    // Return of its own, as confirming the other edit sends both codes.
    type(panel().m_FreqEdit, "12.3x4");
    enter(panel().m_LevelEdit, "70000");
    // A code has 16 bits, so 70000 is clamped to 65535.
    EXPECT_THAT(lastDacCodes(), Pair(1234, 65535));
    EXPECT_EQ(shown(panel().m_LevelLimitLabel), "DAC value reached upper limit!");

    // A DAC code is no frequency.
    configure({});
    click(panel().m_RfButton);
    // Neither the 1234 nor the 65535 may reach the generator as a setting, so frequency and level
    // are both sent as zero.
    expectGeneratorSetting("0", "0.00", "ON");
}

TEST_F(Panel, MarksAChangeUntilEscapeTakesItBack)
{
    start(Preset::tuningDac);
    CustomLineEdit& edit = panel().m_FreqEdit;
    ASSERT_TRUE(waitUntil([&] { return edit.isActiveWindow(); }));
    // Takes the focus away from the edit first, so that the click below really moves it there and
    // the selection can be seen to come from that.
    panel().m_ManualButton.setFocus();
    // Sent to the native window rather than to the edit, so that Qt itself finds the widget under
    // the pointer and moves the focus as for a real click.
    QTest::mouseClick(window().mainWidget.windowHandle(), Qt::LeftButton, {}, edit.geometry().center());
    EXPECT_TRUE(waitUntil([&] { return edit.selectedText() == "75.000000000"; }));

    // The whole text is selected, so these keys replace it instead of adding to it.
    QTest::keyClicks(&edit, "80");
    EXPECT_TRUE(edit.font().italic());
    EXPECT_EQ(shown(panel().m_HintLabel), "Press enter to confirm frequency and level,\npress esc to undo");
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_EQ(edit.text(), "75.000000000");
    EXPECT_FALSE(edit.font().italic());
    EXPECT_EQ(shown(panel().m_HintLabel), "");
}

TEST_F(Panel, SettingsSurviveUnpluggingAndARestart)
{
    start(Preset::tuningDac);
    configure({false, "1.2"});
    enter(panel().m_FreqEdit, "90");
    enter(panel().m_LevelEdit, "3.5");

    unplug();
    EXPECT_EQ(shown(panel().m_TitleLabel), "No ORV connected");
    // The edits are emptied while nothing is connected, so the 90 that returns below was kept
    // outside them.
    EXPECT_EQ(panel().m_FreqEdit.text(), "");
    plug();
    EXPECT_EQ(panel().m_FreqEdit.text(), "90.000000000");
    enter(panel().m_FreqEdit, "96");
    quit();

    // The stored level waits for the operator's confirmation.
    start(Preset::tuningDac);
    // These are the codes of the start level, although the edit already shows the stored 3.50.
    // Return in the unchanged edit is enough to confirm it.
    EXPECT_THAT(lastDacCodes(), Pair(1, 1));
    EXPECT_EQ(panel().m_LevelEdit.text(), "3.50");
    QTest::keyClick(&panel().m_LevelEdit, Qt::Key_Return);
    EXPECT_THAT(lastDacCodes(), Pair(41200, 1));

    click(panel().m_ConfigureButton);
    EXPECT_EQ(panel().m_PortEdit.text(), QString::number(port()));
    // click() toggles, so this relies on the box being clear after a restart: generator control is
    // not restored with the other settings.
    click(panel().m_GeneratorCheckBox);
    click(panel().m_ApplyButton);
    // The stored cable loss of 1.2 raises the usual 7.00 to 8.56 at 96 GHz / 6 = 16 GHz, so more
    // is added than the entered figure itself.
    expectGeneratorSetting("16000000000", "8.56", "OFF");
}

TEST_F(Panel, NeverDrivesTheGeneratorAbove10Dbm)
{
    start(Preset::tuningDac);
    configure({false, "20"});
    // A loss of 20 on top of the usual 7.00 would ask for far more than 10, so the cap has to hold
    // here and again after the change of frequency.
    expectGeneratorSetting("12500000000", "10.00", "OFF");
    enter(panel().m_FreqEdit, "90");
    expectGeneratorSetting("15000000000", "10.00", "OFF");
    EXPECT_EQ(shown(panel().m_GenLevelLabel), "10.00");
    EXPECT_EQ(shown(panel().m_InfoLabel), "Generator level is limited to 10 dBm\nfor protection of the ORV RF input");
}

TEST_F(Panel, MakesASafeSettingOfAnyStoredNumber)
{
    start(Preset::tuningDac);
    // Numbers that are not finite or too low end at 75 GHz and the usual 7.00. Infinity is treated
    // like NaN and not as a very high value, whereas the finite 1e308 is clamped to 110 GHz, which
    // is 18333333333 Hz, and to the 10.00 cap.
    const struct
    {
        QString stored; ///< As frequency, level and cable loss.
        const char* hertz;
        const char* level;
    } cases[] = {{"nan", "12500000000", "7.00"},
                 {"inf", "12500000000", "7.00"},
                 {"-2", "12500000000", "7.00"},
                 {"-1e308", "12500000000", "7.00"},
                 {"1e308", "18333333333", "10.00"}};
    // One arg() call replaces each %1, so frequency, level and loss get the same text; the second
    // call fills in the port.
    const QString file = R"(<OrvData><OrvInfo deviceType="ORV-110E" serialNumber="100110" generatorAddress="127.0.0.1"
        freq="%1" lev="%1" powOffset="%1"/><PortNumber PortNumber="%2"/></OrvData>)";

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.stored.toStdString());
        unplug();
        // Written between unplug() and plug(), because the settings are read when the multiplier
        // arrives.
        writeFile(applicationDataFile("ORVsettings.xml"), file.arg(expected.stored).arg(port()).toUtf8());
        plug();
        click(panel().m_ConfigureButton);
        click(panel().m_GeneratorCheckBox);
        click(panel().m_ApplyButton);
        expectGeneratorSetting(expected.hertz, expected.level, "OFF");
        // Even a stored level of 1e308 leaves the codes of the lowest level in force, as nobody
        // has confirmed it.
        EXPECT_THAT(lastDacCodes(), Pair(1, 1));
    }
}

TEST_F(Panel, ReportsAGeneratorThatCannotBeReachedUntilItIsBack)
{
    const QString remoteError = "Remote error occurred,\nplease check connectivity\nand address of generator!";
    start(Preset::tuningDac);
    configure({false, "0", "localhost"});
    EXPECT_EQ(shown(panel().m_InfoLabel), "");

    generator.setHangingUp(true);
    enter(panel().m_FreqEdit, "80");
    EXPECT_EQ(shown(panel().m_InfoLabel), remoteError);
    EXPECT_FALSE(panel().m_RfButton.isEnabled());

    generator.setHangingUp(false);
    // It takes a further setting to find out that the generator is back; the message and the
    // locked RF button last until then.
    enter(panel().m_FreqEdit, "84");
    expectGeneratorSetting("14000000000", "7.00", "OFF");
    EXPECT_EQ(shown(panel().m_InfoLabel), "");
    EXPECT_TRUE(panel().m_RfButton.isEnabled());

    // A mistyped address does not drive the previous instrument. The hint about the cable waits its turn.
    configure({false, "1", "127.0.0.300"});
    EXPECT_THAT(generator.takeCommands(), IsEmpty());
    EXPECT_EQ(shown(panel().m_InfoLabel), remoteError);
    // Lets the info timer run out at once, so that the waiting hint follows without its usual
    // delay.
    panel().m_InfoTimer.start(0);
    EXPECT_TRUE(waitUntil([&] { return shown(panel().m_InfoLabel).startsWith("Cable Loss is set."); }));
}

TEST_F(Panel, ShowsTheGeneratorsIdentificationAndErrors)
{
    start(Preset::tuningDac);
    click(panel().m_ConfigureButton);
    enter(panel().m_AddressEdit, "127.0.0.1");
    EXPECT_TRUE(
        waitUntil([&] { return panel().m_TickerLabel.text().contains(Bench::GeneratorModel::identification); }));

    // A setting ends by asking the generator for its error count, so errors queued before
    // configure() are found by it.
    generator.queueError("-1,\"One\"");
    generator.queueError("-2,\"Two\"");
    configure({});
    click(panel().m_ScpiErrorButton);
    EXPECT_EQ(shown(*panel().m_ScpiErrorWindow), "      Remote Error:\n\n      -1,\"One\"\n      -2,\"Two\"");
    EXPECT_FALSE(panel().m_ScpiErrorButton.isVisible());
    // The error window is still open here, and quit() also checks that it does not keep the
    // program running.
    quit();
}

TEST_F(Panel, RefusesGeneratorControlWithoutVisaAndAPrivilegedPort)
{
    // A library that loads but offers no VISA functions. It must be set before start(), and it
    // replaces the one that the fixture has chosen.
    environment.set("VANTOR_VISA_LIBRARY", "libm.so.6");
    start(Preset::tuningDac);
    configure({});
    EXPECT_EQ(shown(panel().m_InfoLabel), "visa32.dll not found");
    EXPECT_FALSE(panel().m_GeneratorCheckBox.isChecked());
    EXPECT_FALSE(panel().m_RfButton.isVisible());

    click(panel().m_ConfigureButton);
    type(panel().m_PortEdit, "1023");
    click(panel().m_ApplyButton);
    EXPECT_EQ(shown(panel().m_InfoLabel), "port number for remote ORV Control\nis not allowed");
    // The refused port must not have replaced the one in use.
    EXPECT_EQ(scpiPort, port());
}

TEST_F(Panel, SaysWhereTheManualBelongsWhenItCannotBeOpened)
{
    const RecordingDesktop desktop;
    start(Preset::tuningDac);
    click(panel().m_ManualButton);
    ASSERT_EQ(desktop.boxes().size(), 1U);
    EXPECT_EQ(desktop.boxes()[0].title, "ORV User Manual");
    // The folder of this test program is "testbin", so the manual would lie in a folder "test" beside it.
    const QString manual = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../test/VQ_ORV_Manual.pdf");
    EXPECT_EQ(desktop.boxes()[0].text,
              "The user manual cannot be opened: the file is missing.\nIt belongs at " + manual);
}

TEST_F(Panel, AFurtherMultiplierGetsAPanelForAsLongAsItStays)
{
    start(Preset::fixedLevel);
    // Reports a second device by calling the callback directly with index 1, since the bench has
    // just one multiplier. The first device's info serves as its own.
    Callback::halCallback(deviceTable[0].info, {}, 1, OrvFunction::connected);
    // Each panel is 300 wide, so two of them make 600.
    EXPECT_EQ(window().mainWidget.size(), QSize(600, 528));
    Callback::halCallback({}, {}, 1, OrvFunction::removed);
    EXPECT_EQ(window().mainWidget.size(), QSize(300, 528));
    EXPECT_EQ(window().panel(1), nullptr);
}

} // namespace
} // namespace VqTolm::Testing
