#include "Workbench.h"

#include "multiplier/DeviceTable.h"
#include "multiplier/FirmwareFile.h"
#include "multiplier/SettingsFile.h"

#include <testing/ManualClock.h>

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

namespace VqTolm::Testing {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Firmware : public Workbench
{
protected:
    void SetUp() override
    {
        start(Preset::tuningDac);
        click(panel().m_ConfigureButton);
        multiplier.clearRecords();
    }

    static Bytes firmwareFile(const std::string& signature, std::size_t size)
    {
        std::string data(size - 24, '\0');
        std::generate(data.begin(), data.end(), [next = 0]() mutable { return static_cast<char>(next++ % 251); });

        Bytes file(signature.begin(), signature.end());
        file.resize(16);
        appendField(file, firmwareChecksum(data));
        appendField(file, static_cast<std::uint32_t>(data.size()));
        file.insert(file.end(), data.begin(), data.end());
        return file;
    }

    /// Returns how long the update paused.
    std::chrono::nanoseconds update(const Bytes& file)
    {
        const QString path = folder.path("update.efmfirm");
        writeFile(path, QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<int>(file.size())));
        const ManualClock clock;
        clickAndAnswer(panel().m_FirmwareButton, [&](QDialog& dialog) {
            dynamic_cast<QFileDialog&>(dialog).selectFile(path);
            dialog.accept();
        });
        return clock.slept();
    }

    /// The command words that the multiplier got, once `count` have arrived.
    std::vector<int> commands(std::size_t count = 0) const
    {
        EXPECT_TRUE(waitUntil([&] { return multiplier.requests().size() >= count; }));
        std::vector<int> words;
        for (const Bytes& request : multiplier.requests())
            words.push_back(readField<std::uint16_t>(request, 0));
        return words;
    }
};

TEST_F(Firmware, ArrivesWholeAndPaced)
{
    const Bytes firmware = firmwareFile("VQORVFW", 600);
    EXPECT_EQ(update(firmware), 5s + 3 * 200ms);
    EXPECT_THAT(commands(5), ElementsAre(0xCB0A, 0xCB08, 0xCB08, 0xCB08, 0xCB0B));
    EXPECT_EQ(multiplier.firmwareFile(), firmware);

    multiplier.clearRecords();
    const Bytes bootloader = firmwareFile("VQORVBL", 512);
    update(bootloader);
    EXPECT_THAT(commands(4), ElementsAre(0xCB0F, 0xCB0F, 0xCB0F, 0xCB0B));
    EXPECT_EQ(multiplier.firmwareFile(), bootloader);
    const Bench::FirmwareBlock last = multiplier.firmwareBlocks().back();
    EXPECT_EQ(std::tuple(last.offset, last.wholeBlocks, last.index, last.data.size()), std::tuple(512U, 2U, 2U, 0U));
    EXPECT_EQ(panel().m_InfoLabel.text(), "");
}

TEST_F(Firmware, TheProgressOfALargeFileReaches100OnlyAtTheEnd)
{
    std::vector<std::size_t> blocksAt100;
    QObject::connect(&window().progressBar, &QProgressBar::valueChanged, [&](int value) {
        if (value == 100)
            blocksAt100.push_back(multiplier.firmwareBlocks().size());
    });
    update(firmwareFile("VQORVFW", 200 * 256 + 1));
    EXPECT_THAT(blocksAt100, ElementsAre(201));
    EXPECT_FALSE(window().progressBar.isVisible());
}

TEST_F(Firmware, ADamagedFileSendsNothing)
{
    clickAndAnswer(panel().m_FirmwareButton, &QDialog::reject);
    EXPECT_EQ(panel().m_InfoLabel.text(), "");

    const Bytes intact = firmwareFile("VQORVFW", 600);
    Bytes changed = intact;
    changed[300] ^= 1;
    for (const Bytes& file : {changed, Bytes(intact.begin(), intact.end() - 1),
                              Bytes(intact.begin(), intact.begin() + 7), firmwareFile("VQORVXX", 600)}) {
        update(file);
        EXPECT_EQ(panel().m_InfoLabel.text(), "Firmware update of ORV - Multiplier failed\nFile check failed");
    }
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(Firmware, AnUnpluggedTransferStopsAndItsFailureStaysOnThePanel)
{
    multiplier.setFault(Bench::MultiplierFault::unplug, 3);
    EXPECT_EQ(update(firmwareFile("VQORVFW", 5000)), 5s + 2 * 200ms);
    ASSERT_TRUE(waitUntil([&] { return panel().m_TitleLabel.text() == "No ORV connected"; }));
    EXPECT_TRUE(panel().m_InfoLabel.isVisible());
    EXPECT_EQ(panel().m_InfoLabel.text(), "Firmware update of ORV - Multiplier failed\nTransfer failed");
    EXPECT_FALSE(window().progressBar.isVisible());
    quit();
}

class TuningScrew : public Workbench
{
protected:
    /// The text of each page.
    QStringList print(const std::function<void()>& whileTheDialogIsOpen = [] {})
    {
        const QString path = folder.path("table.pdf");
        panel().configure();
        clickAndAnswer(panel().m_PrintButton, [&](QDialog& dialog) {
            whileTheDialogIsOpen();
            dynamic_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(path);
            dialog.QDialog::done(QDialog::Accepted);
        });

        QProcess reader;
        reader.start("pdftotext", {"-layout", path, "-"});
        EXPECT_TRUE(reader.waitForFinished());
        QStringList pages = QString::fromUtf8(reader.readAll()).split('\f', Qt::SkipEmptyParts);
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }
};

TEST_F(TuningScrew, TheTableIsExportedAndPrintedWithoutDisturbingGeneratorOrClient)
{
    start(Preset::tuningScrew);
    allowRemoteControl();
    ScpiClient client(port());
    client.execute("*CLS");
    generator.takeCommands();

    const QStringList pages = print();
    EXPECT_THAT(generator.takeCommands(), IsEmpty());
    EXPECT_THAT(client.takeErrors(), IsEmpty());
    EXPECT_EQ(panel().m_FreqEdit.text(), "90.000000000");
    EXPECT_TRUE(deviceTable[0].drivesGenerator());

    const QStringList lines = QString(readFile(applicationDataFile("ORVValues.xls"))).split('\n');
    ASSERT_EQ(lines.size(), 2 + 56 + 1);
    const auto ends = [&](int line) { return lines[line].section('\t', 0, 1) + "..." + lines[line].section('\t', 31); };
    EXPECT_EQ(ends(0), "Ser.No: 100090\t60...90\t");
    EXPECT_EQ(ends(1), "max lev\t10.000...7.000\t");
    EXPECT_EQ(ends(2), "10\t---...---\t");
    EXPECT_EQ(ends(12), "0\t2.500...3.000\t");

    ASSERT_EQ(pages.size(), 1 + 4);
    EXPECT_THAT(pages[0].toStdString(), testing::HasSubstr("ORV90"));
    for (const char* text :
         {"87.0 88.0 89.0 90.0", "0.00 2.950 2.967 2.983 3.000", "Serial number: 100090", "page 4 / 4"})
        EXPECT_THAT(pages[4].toStdString(), testing::HasSubstr(text));
}

TEST_F(TuningScrew, AClientIsServedAndTheMultiplierMayLeaveWhileThePrintDialogIsOpen)
{
    start(Preset::tuningScrew);
    allowRemoteControl();
    const QStringList pages = print([this] {
        ScpiClient(port()).execute(":FREQ 72 GHZ");
        expectGeneratorSetting("12000000000", "7.00", "OFF");
        unplug();
    });
    EXPECT_FALSE(deviceTable[0].drivesGenerator());
    ASSERT_EQ(pages.size(), 1 + 4);
    EXPECT_THAT(pages.last().toStdString(), testing::HasSubstr("Serial number: 100090"));
}

TEST_F(TuningScrew, AWideBandIsPrintedToItsLastFrequency)
{
    Bench::MultiplierProfile profile = Bench::presetProfile(Preset::tuningScrew);
    profile.configuration->maxOutputFrequency = 132e9;
    start(profile);

    const QStringList pages = print();
    ASSERT_EQ(pages.size(), 1 + 9);
    EXPECT_THAT(pages.last().toStdString(), testing::HasSubstr("(GHz) 132.0"));
}

} // namespace
} // namespace VqTolm::Testing
