/*
 * Checks which configuration file is chosen for an FPGA and how the PCI FPGA is reprogrammed. The
 * file tests create candidates with versions in their names and ask for the choice by a board's
 * three identity numbers, first with the generator's rule and then with the base class's. The
 * update tests put CountingPlayer in place of the byte code player, so they can dictate failures
 * and count runs, and read the outcome from message boxes, active errors and settings.
 */
#include "GeneratorFixture.h"

#include <hal_common/repository/HwRepositoryBase.h>
#include <platform/ByteCodePlayer.h>
#include <sostra/HwNameTables.h>

#include <QDir>

namespace VqTolm {
namespace {

using namespace Testing;
using FpgaFiles = GeneratorFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(FpgaFiles, NewestOfTheBestMatchesIsChosenOnce)
{
    IHwRepository& layer = startLayer();
    for (const char* name :
         {"01_02_03.jbc", "01_02_07.jbc", "01_02_09.bit", "01_05.jbc", "10_11_12.jbc", "10_11_13.jbc"})
        writeFile(bootFile("dacif_pel_com_") + name, "x");
    const auto choiceFor = [&](std::array<std::uint32_t, 3> identity) {
        layer.findFpgaConfigFile(HwEDeviceBoard{0}, 43, identity.data());
        const QString key =
            QString::asprintf("dacif_pel_com_%02u_%02u_%02u_ConfigFile", identity[0], identity[1], identity[2]);
        return TAVProperties::getStringProperty("ConfigFiles", key, "none").remove(bootFile("dacif_pel_com_"));
    };

    // 10.11.12 gets its own file although 10_11_13 is newer. 1.2.3 gets 01_02_07, the newest jbc
    // file that shares two numbers; 01_02_09 is a bit file and does not count. 1.3.0 shares one
    // number with 01_05, and 2.0.0 shares none, so it gets the newest of all.
    EXPECT_EQ(choiceFor({10, 11, 12}), "10_11_12.jbc");
    EXPECT_EQ(choiceFor({1, 2, 3}), "01_02_07.jbc");
    EXPECT_EQ(choiceFor({1, 3, 0}), "01_05.jbc");
    EXPECT_EQ(choiceFor({2, 0, 0}), "10_11_13.jbc");
    // The choice is kept as a property, so it outlives the files. A new identity such as 1.2.4
    // needs a search, which now fails with a page.
    QDir(bootFile("")).removeRecursively();
    EXPECT_EQ(choiceFor({1, 2, 3}), "01_02_07.jbc");
    EXPECT_THAT(pages(), IsEmpty());

    EXPECT_EQ(choiceFor({1, 2, 4}), "none");
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("dacif_pel_com_1_2_4.jbc</i></code></li>FPGA: <code><i>pel_com</i>")));
}

TEST_F(FpgaFiles, OtherModelsTakeTheLatestFileThatIsNotNewerThanTheBoard)
{
    auto& layer = dynamic_cast<HwRepositoryBase&>(startOnBoard({36, 37}));
    const QString stem = QString("rfbo_%1_").arg(BootDeviceName[74]);
    for (const char* name : {"01_02_00.bit", "01_04_00.bit"})
        writeFile(installation.path(stem + name), "x");
    // The base class's rule finds the files by relative name, so the current directory has to be
    // theirs.
    QDir::setCurrent(installation.path());
    const auto fileFor = [&](std::array<std::uint32_t, 3> identity) {
        // The qualified call bypasses virtual dispatch and runs the base class's rule even on this
        // model.
        layer.HwRepositoryBase::findFpgaConfigFile(HwEDeviceBoard{66}, 74, identity.data());
        return layer.getBoardString(177).remove(stem);
    };

    EXPECT_EQ(fileFor({1, 4, 0}), "01_04_00.bit");
    // 01_04_00 is newer than 1.3.9, which leaves 01_02_00. Once that is removed, the same question
    // fails, so this rule remembers no earlier choice. 2.0.0 gets neither file, and unlike the
    // failures before it brings up a page.
    EXPECT_EQ(fileFor({1, 3, 9}), "01_02_00.bit");
    EXPECT_EQ(layer.getBoardString(179), "");
    EXPECT_EQ(fileFor({1, 1, 0}), "DOES_NOT_EXIST");
    QFile::remove(stem + "01_02_00.bit");
    EXPECT_EQ(fileFor({1, 3, 9}), "DOES_NOT_EXIST");
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_EQ(fileFor({2, 0, 0}), "DOES_NOT_EXIST");
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("Device Board: RFBO </h4>")));
    // The current directory belongs to the whole process and would otherwise stay changed for
    // later tests.
    QDir::setCurrent(binFolder());

    layer.getBoardRecordTable()[36].identity[1] = 7;
    EXPECT_EQ(layer.getFpgaConfigFileName(36, "pif"), "dacif_pif_00_07_00_ConfigFile");
    EXPECT_EQ(layer.getFpgaConfigFileName(37, "pif"), "");
    EXPECT_EQ(layer.getFpgaConfigFileName(27, "pif"), "");
}

/// Ends the given number of runs with "Unrecognized device", and the later ones well.
class CountingPlayer : public Platform::ByteCodePlayer
{
public:
    Platform::ByteCodeCrc checkCrc(std::string_view) override { return {}; }
    Platform::ByteCodeContents describe(std::string_view) override { return {true, {}, {}}; }

    Platform::ByteCodeOutcome run(std::string_view file, const std::string&, Platform::JtagPort&) override
    {
        // The player is given the file's contents, here those that the fixture wrote for the
        // interface board.
        EXPECT_EQ(file, "byte code");
        return {0, 0, false, ++runs <= failures ? 6 : 0};
    }

    int failures = 0;
    int runs = 0;

private:
    // Declared last, so it is set up after the counters and destroyed before them.
    Platform::Replacement<Platform::ByteCodePlayer> m_replacement{Platform::byteCodePlayer(), *this};
};

class PciFpgaUpdate : public GeneratorFixture
{
protected:
    static int setting(const char* section, const char* key)
    {
        // With -1 as the default, a setting that does not exist cannot pass for 0.
        return TAVProperties::getIntegerProperty(section, key, -1);
    }

    CountingPlayer player;
};

TEST_F(PciFpgaUpdate, CurrentFpgaIsProgrammedOnlyOnDemand)
{
    ASSERT_EQ(bringUp(), 0);
    setProperties({{"Fennox", "enableMessageBoxes", "0"}, {"Fennox", "useInfomanager", "2"}});

    EXPECT_EQ(repository().idPciFpgaUpdate(), 0);
    EXPECT_THAT(pages(), ElementsAre(HasSubstr("The PCI FPGA is up to date!")));
    EXPECT_EQ(player.runs, 0);
    EXPECT_EQ(setting("Fennox", "enableMessageBoxes"), 0);
    EXPECT_EQ(setting("Fennox", "useInfomanager"), 2);

    // The FPGA is still current, but the request leads to a question. Any answer but Ok is not
    // simulated beyond None, which programs nothing and keeps the request; Ok runs the player once
    // and resets it.
    setProperties({{"KernelMisc", "ReprogramPelCom", "1"}, {"KernelMisc", "DoSlowJtag", "0"}});
    desktop.answerWith(Button::None);
    EXPECT_EQ(repository().idPciFpgaUpdate(), 0);
    EXPECT_EQ(player.runs, 0);
    desktop.answerWith(Button::Ok);
    EXPECT_EQ(repository().idPciFpgaUpdate(), 0);
    EXPECT_EQ(player.runs, 1);
    EXPECT_EQ(setting("KernelMisc", "ReprogramPelCom"), 0);
    EXPECT_EQ(setting("KernelMisc", "DoSlowJtag"), 1);
}

TEST_F(PciFpgaUpdate, FiveFailuresStaySetUntilASuccess)
{
    board.registers().setValue(0, 0x0204);
    ASSERT_EQ(bringUp(), 0);
    EXPECT_THAT(activeErrors(), HasSubstr("Update PCI-FPGA"));
    // Runs 1 to 5 fail and end the first update with error 6. The second fails in runs 6 and 7 and
    // succeeds in run 8, which also clears the active error.
    player.failures = 7;

    EXPECT_EQ(repository().idPciFpgaUpdate(), 6);
    EXPECT_EQ(player.runs, 5);
    EXPECT_THAT(pages(),
                testing::Contains("Booting FPGA ...: <h3 align=\"center\">Error while booting pel_com FPGA on PEL "
                                  "Interface Board device board!</h3><p>Error Code (6): Unrecognized device!</p>"));
    EXPECT_THAT(pages().back(), HasSubstr("Error while reconfigure PCI FPGA!"));
    EXPECT_THAT(activeErrors(), HasSubstr("Error while reconfiguring FPGA/uC!"));

    EXPECT_EQ(repository().idPciFpgaUpdate(), 0);
    EXPECT_EQ(player.runs, 8);
    EXPECT_THAT(pages().back(), HasSubstr("The PCI FPGA was configured successfully!"));
    EXPECT_THAT(activeErrors(), Not(HasSubstr("Update ")));
}

TEST_F(PciFpgaUpdate, DoesNothingInSimulation)
{
    EXPECT_EQ(startLayer({{"KernelMisc", "ReprogramPelCom", "1"}}).idPciFpgaUpdate(), 0);
    EXPECT_THAT(pages(), IsEmpty());
}

} // namespace
} // namespace VqTolm
