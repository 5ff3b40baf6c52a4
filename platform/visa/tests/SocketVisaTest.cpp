#include <bench/VirtualGenerator.h>
#include <platform/Visa.h>
#include <testing/Files.h>

#include <gmock/gmock.h>

namespace VqTolm::Platform::Visa {
namespace {

class SocketVisa : public testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("VANTOR_VISA_PORT", QByteArray::number(generator.port()));
        ASSERT_TRUE(library.open((Testing::binFolder() + "/libSocketVisa.so").toStdString()));
        ASSERT_EQ(bound<OpenDefaultRm>("viOpenDefaultRM")(&manager), success);
    }

    void TearDown() override { bound<Close>("viClose")(manager); }

    template <typename Function>
    Function* bound(const char* name)
    {
        return reinterpret_cast<Function*>(library.symbol(name));
    }

    Status open(const char* resource) { return bound<Open>("viOpen")(manager, resource, 0, 5000, &instrument); }

    Status write(const std::string& text)
    {
        return bound<Write>("viWrite")(instrument, reinterpret_cast<const std::uint8_t*>(text.data()),
                                       static_cast<std::uint32_t>(text.size()), nullptr);
    }

    std::pair<Status, std::string> read(std::uint32_t size = 100)
    {
        std::vector<std::uint8_t> buffer(size);
        std::uint32_t count = 0;
        const Status status = bound<Read>("viRead")(instrument, buffer.data(), size, &count);
        return {status, std::string(buffer.begin(), buffer.begin() + count)};
    }

    Bench::VirtualGenerator generator;
    DynamicLibrary library;
    Session manager = noSession;
    Session instrument = noSession;
};

TEST_F(SocketVisa, WritesLinesAndReadsThemOneAtATime)
{
    ASSERT_EQ(open("TCPIP::localhost::INSTR"), success);
    for (const char* message : {"SOUR:FREQ 12500000000 HZ\n", "SOUR:FREQ?", "OUTP:STAT?"})
        EXPECT_EQ(write(message), success);

    EXPECT_THAT(read(4), testing::Pair(successBufferFull, "1250"));
    EXPECT_THAT(read(), testing::Pair(success, "0000000\n"));
    EXPECT_THAT(read(), testing::Pair(success, "0\n"));
    EXPECT_THAT(generator.takeCommands(), testing::ElementsAre("SOUR:FREQ 12500000000 HZ", "SOUR:FREQ?", "OUTP:STAT?"));
}

TEST_F(SocketVisa, TellsSilenceFromALostConnectionAndAClosedSession)
{
    ASSERT_EQ(open("TCPIP::127.0.0.1::INSTR"), success);
    EXPECT_EQ(bound<SetAttribute>("viSetAttribute")(instrument, timeoutAttribute, 10), success);
    EXPECT_EQ(read().first, errorTimeout);

    bound<SetAttribute>("viSetAttribute")(instrument, timeoutAttribute, 60000);
    generator.switchOff();
    EXPECT_EQ(read().first, errorConnectionLost);

    EXPECT_EQ(bound<Close>("viClose")(manager), success);
    EXPECT_EQ(write("*IDN?"), errorInvalidSession);
}

TEST_F(SocketVisa, OpensNothingButAListeningTcpInstrument)
{
    for (const char* resource :
         {"", "GPIB::7::INSTR", "TCPIP::::INSTR", "TCPIP::127.0.0.1", "TCPIP::127.0.0.1::1::SOCKET"})
        EXPECT_EQ(open(resource), errorResourceNotFound) << resource;

    generator.switchOff();
    EXPECT_EQ(open("TCPIP::127.0.0.1::INSTR"), errorResourceNotFound);
}

TEST(VisaLookup, FindsALibraryUnlessTheSettingNamesAMissingOne)
{
    DynamicLibrary library;
    EXPECT_TRUE(openLibrary(library));
    EXPECT_NE(library.symbol("viOpen"), nullptr);

    qputenv("VANTOR_VISA_LIBRARY", "no-such-visa.so");
    EXPECT_FALSE(openLibrary(library));
}

} // namespace
} // namespace VqTolm::Platform::Visa
