/*
 * Controls the running program over TCP with SCPI lines and checks the answers, the error queue,
 * the panel and what reaches the multiplier and the generator. allowRemoteControl() has to follow
 * start(), and again each new multiplier, before a ScpiClient is served. The server runs in the
 * test's own process, so the client's waits must let the program handle its events. One client is
 * served at a time in the order of connection, and the later tests strain this with clients that
 * hang up, never read or send garbage.
 */
#include "Workbench.h"

#include <testing/RecordingDesktop.h>

#include <QDir>
#include <QTcpServer>

#include <optional>
#include <random>

namespace VqTolm::Testing {
namespace {

using Remote = Workbench;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const QByteArray identification = "Kestrom,ORV Control Software";
const QByteArray headerError = "-110, \"Command header error\"";

TEST_F(Remote, EachCommandHasTakenEffectBeforeTheNextIsAnswered)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    ScpiClient client(port());
    // Lower case, an optional SOUR, units without a space, a space after the semicolon and a
    // carriage return at the end all have to be understood.
    client.execute("sour:freq 85ghz; :POW 4dBm;:OUTP ON\r");
    EXPECT_THAT(lastDacCodes(), Pair(40000, 1));
    expectGeneratorSetting("14166666667", "7.00", "ON");
    // Frequencies are answered with six significant digits, so 90123456789 comes back as
    // 9.01235e+10.
    EXPECT_EQ(client.query(":FREQ 90123456789;:FREQ?"), "9.01235e+10");
    EXPECT_EQ(client.query(":POW -1.5;:POW?"), "-1.5");
    EXPECT_EQ(window().mainWidget.windowTitle(), "ORV Control 1.2        (Remote)");
    EXPECT_FALSE(panel().m_FreqEdit.isEnabled());

    click(panel().m_LocalButton);
    // Going back to local operation changes who is in control and not the output, which stays on.
    EXPECT_EQ(panel().m_RfButton.text(), "RF ON");
    EXPECT_TRUE(panel().m_FreqEdit.isEnabled());
    // The connection outlives the return to local operation, and any next command, even a mere
    // query, locks the panel again.
    EXPECT_EQ(client.query("*IDN?"), identification);
    EXPECT_FALSE(panel().m_FreqEdit.isEnabled());

    client.execute("*RST");
    EXPECT_EQ(client.query(":POW?"), "-15");
    expectGeneratorSetting("12500000000", "7.00", "OFF");
}

TEST_F(Remote, ReachesEveryKindOfMultiplier)
{
    start(Preset::tuningScrew);
    // Permission for remote control is given anew after each exchange, because another multiplier
    // arrives with settings of its own.
    const auto send = [this](Preset preset, const char* line) {
        unplug();
        multiplier.setProfile(Bench::presetProfile(preset));
        plug();
        allowRemoteControl();
        ScpiClient(port()).execute(line);
    };

    send(Preset::tuningScrew, ":FREQ 70 GHZ;:POW 2");
    EXPECT_EQ(panel().m_ScrewLabel.text(), "3.000");
    expectGeneratorSetting("11666666667", "7.00", "OFF");

    send(Preset::fixedLevel, ":FREQ 60000 MHZ;:POW 2;:OUTP 1");
    EXPECT_EQ(panel().m_LevelLabel.text(), "14.00");
    // The level of 2 is ignored for want of a control. 60000 MHz is 60 GHz, a sixth of which is 10
    // GHz.
    expectGeneratorSetting("10000000000", "7.00", "ON");
    EXPECT_THAT(multiplier.dacValues(), IsEmpty());

    send(Preset::unprogrammed, ":FREQ 1234;:POW 5.67 DBM");
    EXPECT_THAT(lastDacCodes(), Pair(1234, 0)) << "It counts as a multiplier without level control.";
}

TEST_F(Remote, QueuesErrorsInTheOrderOfTheirCommands)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    ScpiClient client(port());
    // Queued before any command is sent, yet expected last: the generator's own errors come after
    // those of the line.
    generator.queueError("-300,\"Device error\"");
    client.execute("OUTP ON;:FREQ -80 GHZ;:POW NAN;:POW 19;:POW 1 W");
    // Reading an error removes it from the queue, so takeErrors() finds only the ones after it.
    EXPECT_EQ(client.query(":SYST:ERR?"), headerError);
    EXPECT_THAT(client.takeErrors(), ElementsAre("-222, \"Data out of range; Frequency out of range\"",
                                                 "-222, \"Data out of range; Level out of range\"",
                                                 "-100, \"Command error\"", "-300,\"Device error\""));
    EXPECT_EQ(client.query(":FREQ?"), "7.5e+10");
    // The commands of a line run one by one: *CLS wipes the error that the word before it has just
    // caused.
    EXPECT_EQ(client.query("nonsense;*CLS;:SYST:ERR?"), "0, \"No error\"");

    generator.switchOff();
    client.execute(":POW 5");
    EXPECT_THAT(client.takeErrors(), ElementsAre("-200, \"Execution error;Generator error\""));
    // The multiplier has taken the new level even though the generator failed, so an execution
    // error does not mean that nothing has changed.
    EXPECT_THAT(lastDacCodes(), Pair(40000, 1));
    generator.switchOn();
    client.execute(":OUTP ON");
    EXPECT_TRUE(generator.settings().outputOn);
}

TEST_F(Remote, PassesTextToTheGeneratorAndItsAnswerBack)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    // Empties the record of what start-up and configuration sent, since the list at the end has to
    // match exactly.
    generator.takeCommands();
    ScpiClient client(port());
    EXPECT_EQ(client.query("TRANS:Sour:Freq?"), "12500000000");
    EXPECT_EQ(client.query("*IDN?"), identification) << "The generator's line end is no answer of its own.";
    // A command that the generator does not answer gives no line at all.
    EXPECT_EQ(client.query("TRANS:OUTP ON;*IDN?"), identification);
    // The prefix is removed, the letter case is kept, and the semicolon ends the text that is
    // passed on.
    EXPECT_THAT(generator.takeCommands(), ElementsAre("Sour:Freq?", "OUTP ON"));
}

TEST_F(Remote, PassesBackAllOfAnAnswerButItsLineEnd)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    ScpiClient client(port());
    // The bytes that the generator answers, and the line that the client reads, if any.
    const std::pair<const char*, std::optional<QByteArray>> answers[] = {
        {"\n", ""},
        {"\r\n", ""},
        {"7.00\r\n", "7.00"},
        {"7\r.00\n", "7\r.00"},
        {"7.00\r\r\n", "7.00\r"},
        {"7.00", std::nullopt}, // The read waits for a line end in vain.
    };
    for (const auto& [bytes, line] : answers) {
        // Percent encoding makes the line ends visible in a failure message: "7.00\r\n" is printed
        // as 7.00%0D%0A.
        SCOPED_TRACE(QByteArray(bytes).toPercentEncoding().constData());
        generator.setAnswer("POW?", bytes);
        // The identification marks the end. Without an answer from the generator it is the first
        // line, otherwise the second, and an empty answer still counts as a line.
        const QByteArray first = client.query("TRANS:POW?;*IDN?");
        ASSERT_EQ(first, line.value_or(identification));
        if (line) {
            EXPECT_EQ(client.readLine(), identification);
        }
    }
}

TEST_F(Remote, CannotPassALevelAbove10DbmToTheGenerator)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    // A tick that is taken away and not applied counts for nothing.
    panel().m_GeneratorCheckBox.setChecked(false);
    ScpiClient client(port());
    client.execute("TRANS:SOUR:POW 20");
    EXPECT_THAT(client.takeErrors(), ElementsAre("-222, \"Data out of range; Level out of range\""));
    // The refused command never reached the generator, which still has the level of the last
    // setting.
    EXPECT_EQ(client.query("TRANS:POW?"), "7.00");
}

TEST_F(Remote, DoesNotConfirmWhatTheOperatorWasTyping)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    enter(panel().m_LevelEdit, "-5");
    type(panel().m_LevelEdit, "12");
    click(panel().m_ConfigureButton);
    type(panel().m_CableLossEdit, "25");

    ScpiClient client(port());
    // -5 is the confirmed level; the 12 that was only typed must not go out with the new
    // frequency.
    EXPECT_EQ(client.query(":FREQ 90 GHZ;:POW?"), "-5");
    // The typed loss of 25 would have raised the level to the 10.00 cap, so 7.00 shows that it was
    // not applied.
    expectGeneratorSetting("15000000000", "7.00", "OFF");

    click(panel().m_LocalButton);
    type(panel().m_FreqEdit, "10");
    // Unlike a click on the RF button, a remote command does not take over the typed frequency; 10
    // would have been clamped to 75 GHz.
    EXPECT_EQ(client.query(":OUTP ON;:FREQ?"), "9e+10");
}

TEST_F(Remote, SurvivesSplitLinesLongLinesAndGarbage)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    ScpiClient client(port());
    // The second line stops in the middle of a word, and the query below supplies the rest of it.
    client.send("*IDN?\n:FRE");
    EXPECT_EQ(client.readLine(), identification);
    EXPECT_EQ(client.query("Q 80 GHZ;:FREQ?"), "8e+10");

    // 20000 times 13 bytes make one line of 260000 bytes. It is refused as a whole with a single
    // error, and none of its commands is carried out.
    client.execute(QByteArray(":FREQ 90 GHZ;").repeated(20000));
    EXPECT_THAT(client.takeErrors(), ElementsAre(headerError));

    // The fixed seed gives the same garbage in each run.
    std::mt19937 random(1);
    QByteArray garbage(200000, '\0');
    std::generate(garbage.begin(), garbage.end(), [&] { return static_cast<char>(random()); });
    client.execute(garbage);
    // About one byte in 128 is a line end or a semicolon, which makes some 1500 faulty commands,
    // so exactly 1000 errors show that the queue is bounded.
    EXPECT_EQ(client.takeErrors().size(), 1000);
    EXPECT_EQ(client.query(":FREQ?"), "8e+10");
}

TEST_F(Remote, CarriesOutAllThatAClientSentBeforeItHungUp)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    multiplier.clearRecords();
    {
        ScpiClient hasty(port());
        // The last command has no line end when the client hangs up, so it is incomplete and must
        // not run: 99 GHz remains.
        hasty.send(QByteArray(":FREQ 80 GHZ;*IDN?;nonsense\n").repeated(200) + ":FREQ 99 GHZ\n:FREQ 100 GHZ");
    }
    ScpiClient next(port());
    EXPECT_EQ(next.query(":FREQ?"), "9.9e+10");
    // One DAC request for each of the 200 repeated lines and one for 99 GHz.
    EXPECT_EQ(multiplier.dacValues().size(), 201U);
    // The errors that "nonsense" caused belong to the client that left and are not handed to the
    // next one.
    EXPECT_THAT(next.takeErrors(), IsEmpty());
}

TEST_F(Remote, ACrowdOfClientsIsServedInOrderWithFewDescriptors)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    const auto descriptors = [] { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size(); };
    const int before = descriptors();
    int most = 0;
    // The level of 99 in each line causes an error, and its signal gives a moment for counting
    // while that client is being served.
    QObject::connect(&panel(), &ControlInstance::appendScpiError, [&] { most = std::max(most, descriptors()); });

    // No event is handled meanwhile, so they all wait in the system's queue, which holds 50.
    constexpr int crowd = 45;
    for (int client = 1; client <= crowd; ++client) {
        ScpiClient hasty(port());
        hasty.socket.write(":POW 99;:FREQ " + QByteArray::number(80 + 0.1 * client) + " GHZ\n");
        ASSERT_TRUE(hasty.socket.waitForBytesWritten());
    }
    // The last of the crowd asked for 80 + 0.1 * 45 = 84.5 GHz, so this answer shows that they
    // were served in order and before this client.
    EXPECT_EQ(ScpiClient(port()).query(":FREQ?"), "8.45e+10");
    // Above zero proves that the count was taken at all; below 22 proves that the clients were not
    // all held open at once.
    EXPECT_THAT(most - before, testing::AllOf(testing::Gt(0), testing::Lt(crowd / 2)));
}

TEST_F(Remote, AClientThatNeverReadsBlocksNeitherTheNextNorTheExit)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    // Asks until the answers have filled every buffer on the way and the server has stopped reading.
    const auto flood = [](ScpiClient& client) {
        // Both buffers are kept small so that unread answers soon back up to the server.
        client.socket.setReadBufferSize(1);
        client.socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        // Some ten rounds fill them. A server that answers nothing would let the client write for ever.
        constexpr int mostRounds = 100;
        for (int round = 0; round < mostRounds; ++round) {
            client.socket.write(QByteArray("*IDN?\n").repeated(100000));
            // A round is 600000 bytes. If they do not leave within the time, the server has
            // stopped reading, which is what the caller wants.
            if (!waitUntil([&] { return client.socket.bytesToWrite() == 0; }, std::chrono::milliseconds(500)))
                return;
        }
        ADD_FAILURE() << "The server never stopped reading.";
    };

    ScpiClient deaf(port());
    flood(deaf);
    // The deaf client is still connected, and this one has to be served all the same.
    ScpiClient next(port());
    EXPECT_EQ(next.query(":FREQ?"), "7.5e+10");
    flood(next);
    quit();
}

TEST_F(Remote, EndsWithTheMultiplierAndWhenTheOperatorWithdrawsIt)
{
    start(Preset::tuningDac);
    configure({false});
    // Connecting succeeds even without permission; the server then hangs up.
    ScpiClient unwanted(port());
    EXPECT_TRUE(waitUntil([&] { return unwanted.socket.state() == QAbstractSocket::UnconnectedState; }));

    allowRemoteControl();
    ScpiClient client(port());
    client.execute(":FREQ 80 GHZ");
    unplug();
    EXPECT_EQ(window().mainWidget.windowTitle(), "ORV Control 1.2");
    client.send(":FREQ 90 GHZ;*IDN?\n");
    plug();
    // Success means that nothing arrives, so this waits for the full 200 ms.
    EXPECT_FALSE(waitUntil([&] { return client.socket.bytesAvailable() > 0; }, std::chrono::milliseconds(200)));
    EXPECT_EQ(panel().m_FreqEdit.text(), "80.000000000");
}

TEST_F(Remote, IsSwitchedOffWithThePortAndTheReasonWhereAnotherProgramListensThere)
{
    const RecordingDesktop desktop;
    QTcpServer other;
    // The fixture's reservation shares the address, which lets this server take the same port.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, port()));
    start(Preset::tuningDac);
    // Without remote control, nobody needs the port.
    configure({false});
    EXPECT_THAT(desktop.boxes(), IsEmpty());

    allowRemoteControl();
    ASSERT_EQ(desktop.boxes().size(), 1U);
    EXPECT_EQ(desktop.boxes()[0].title, "Remote ORV Control");
    EXPECT_EQ(desktop.boxes()[0].text, QString("Remote ORV Control is switched off.\nTCP/IP port %1 cannot be opened: "
                                               "The bound address is already in use.")
                                           .arg(port()));
    EXPECT_EQ(desktop.boxes()[0].icon, Platform::MessageBox::Icon::Warning);
    EXPECT_FALSE(panel().m_ConfigWindow.isVisible());
    EXPECT_FALSE(deviceTable[0].allowsRemoteControl());
    click(panel().m_ConfigureButton);
    EXPECT_FALSE(panel().m_RemoteCheckBox.isChecked());

    other.close();
    allowRemoteControl();
    // Listening keeps its first port until the next start, and that is no failure.
    click(panel().m_ConfigureButton);
    // One above 65535 would be no port, so that case falls back to 1024.
    type(panel().m_PortEdit, QString::number(port() == 65535 ? 1024 : port() + 1));
    click(panel().m_ApplyButton);
    EXPECT_EQ(desktop.boxes().size(), 1U);
    EXPECT_TRUE(deviceTable[0].allowsRemoteControl());
    EXPECT_EQ(ScpiClient(port()).query("*IDN?"), identification);
}

TEST_F(Remote, ALevelThatTheMultiplierDidNotTakeIsAnError)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    ScpiClient client(port());
    multiplier.setFault(Bench::MultiplierFault::silent);
    EXPECT_EQ(client.query(":POW -10;:SYST:ERR?"), "-200, \"Execution error;Multiplier error\"");
    EXPECT_TRUE(panel().m_InfoLabel.isVisible() && panel().m_InfoLabel.text().contains("does not answer"));

    multiplier.setFault(Bench::MultiplierFault::none);
    // Recovery may take several tries. Each one reads the error it caused, so that a failed try
    // leaves nothing behind for the next.
    EXPECT_TRUE(waitUntil([&] { return client.query(":POW -10;:SYST:ERR?") == "0, \"No error\""; }));
    EXPECT_EQ(panel().m_InfoLabel.text(), "");
}

TEST_F(Remote, TheProgramEndsInTheMiddleOfABurst)
{
    start(Preset::tuningDac);
    allowRemoteControl();
    ScpiClient client(port());
    // Returns after the first answer, while up to 5000 commands are still waiting to be carried
    // out.
    EXPECT_EQ(client.query("*IDN?" + QByteArray("\n:FREQ 80 GHZ").repeated(5000)), identification);
    quit();
}

} // namespace
} // namespace VqTolm::Testing
