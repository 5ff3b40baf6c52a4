// How an FPGA or a configuration PROM is programmed from a byte-code file.

#include <hal_common/jtag/HwJtagDevice.h>

#include <common/Text.h>
#include <hal/IHwRepository.h>
#include <hal_common/board/ObjectTrace.h>
#include <hal_common/jtag/ByteCodeExitCodes.h>
#include <hal_common/jtag/HwJamPlayer.h>
#include <hal_common/jtag/HwJtagInterface.h>
#include <hal_common/repository/HalErrors.h>
#include <hal_common/repository/HalMessageBox.h>
#include <platform/Clock.h>
#include <sostra/Sostra.h>
#include <taliq/TAVProperties.h>

#include <QFile>

namespace VqTolm {

namespace {

using Platform::ByteCodeContents;
using Platform::ByteCodeCrc;
using Platform::ByteCodeOutcome;

constexpr int critical = HwObject::HwProtocolLevelCritical;
constexpr int error = HwObject::HwProtocolLevelError;
constexpr int info = HwObject::HwProtocolLevelInfo;

/// Earlier boards cannot take scans through the FIFO.
constexpr std::uint32_t firstFastBoardIndex = 2;

/// One file on its way into one device. Every trace begins with the name of the operation.
class Programming
{
public:
    // Keeps a reference and a bare pointer, so the device and the operation name must outlive the
    // object. Both callers pass themselves and a string literal.
    Programming(const HwObject& device, const char* operation) : m_device(device), m_operation(operation) {}

    /// Tells the user when the file is not there.
    bool load(const QString& fileName, const char* boxTitle, const QString& subject)
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            trace(critical, "Could not find jam file %s!", fileName.toLatin1().constData());
            showCriticalPage(boxTitle, "<h3 align=\"center\">Error while booting " + subject +
                                           " !</h3><h3>Fpga configuration file <code><i>" + fileName.toHtmlEscaped() +
                                           "<i></code> does not exist !</h3>");
            return false;
        }
        // The whole file stays in memory, because the player works on a view of these bytes until
        // its run is over.
        m_file = file.readAll().toStdString();
        return true;
    }

    /// A wrong CRC is only traced.
    int run(HwJamPlayer& player, const char* action, bool slow)
    {
        traceCrc(Platform::byteCodePlayer()->checkCrc(m_file));
        const ByteCodeContents contents = Platform::byteCodePlayer()->describe(m_file);
        traceContents(contents);

        // The time covers just the player's run, not the CRC check or the description before it.
        const auto start = Platform::clock()->now();
        const ByteCodeOutcome outcome = player.run(m_file, action, slow);
        m_seconds = std::chrono::duration<double>(Platform::clock()->now() - start).count();

        traceOutcome(outcome, contents.stapl, action);
        // Lost cycles outweigh the player's own verdict: a file that ends with exit code 0 after a
        // failed FIFO write still gives fpgaBootFailed. Otherwise the exit code itself is the
        // result, with 0 for success.
        return outcome.error != 0 || player.hasLostCycles() ? HalError::fpgaBootFailed : outcome.exitCode;
    }

    double seconds() const { return m_seconds; }

    // The attribute counts the hidden object pointer as argument 1, so the format is number 3 and
    // its values begin at 4.
    [[gnu::format(printf, 3, 4)]] void trace(int level, const char* format, ...) const
    {
        va_list arguments;
        va_start(arguments, format);
        const std::string text = formatTextV(format, arguments);
        va_end(arguments);
        // The finished text is handed on through %s, so that a percent sign in a note or an action
        // name from the file is not read as a format.
        tracePrintf(m_device, HwObject::HwProtocolTypeJtag, level, "%s(): %s", m_operation, text.c_str());
    }

private:
    void traceCrc(const ByteCodeCrc& crc) const
    {
        switch (crc.result) {
        case ByteCodeCrc::Matched: trace(info, "CRC matched: CRC value = %04X", crc.actual); break;
        case ByteCodeCrc::FormatNotRecognized: trace(error, "File format is not recognized."); break;
        case ByteCodeCrc::NotFound: trace(error, "Expected CRC not found, actual CRC value = %04X", crc.actual); break;
        case ByteCodeCrc::Mismatch:
            trace(error, "CRC mismatch: expected %04X, actual %04X", crc.expected, crc.actual);
            break;
        default: trace(error, "CRC function returned error code %d", crc.result);
        }
    }

    void traceContents(const ByteCodeContents& contents) const
    {
        trace(info, "File format is %s Byte-code format", contents.stapl ? "Jam STAPL" : "Jam 1.1");
        for (const auto& note : contents.notes)
            trace(info, "Note \"%s\" = \"%s\"", note.key.c_str(), note.value.c_str());
        if (!contents.stapl || contents.actions.empty())
            return;

        trace(info, "Actions available in this file:");
        for (const auto& action : contents.actions) {
            if (action.description.empty())
                trace(info, "%s", action.name.c_str());
            else
                trace(info, "%s \"%s\"", action.name.c_str(), action.description.c_str());
            for (const auto& procedure : action.procedures)
                trace(info, "     %s (%s)", procedure.name.c_str(), procedure.recommended ? "recommended" : "optional");
        }
    }

    void traceOutcome(const ByteCodeOutcome& outcome, bool stapl, const char* action) const
    {
        // The order of the cases matters. An exit code counts only when the player had no error. A
        // missing action is named for STAPL files, while with the older format it falls through to
        // the general error text. A code for which errorText() gives null is traced as a bare
        // number.
        if (outcome.error == 0)
            trace(info, "Exit Code = %d... %s", outcome.exitCode, byteCodeExitText(outcome.exitCode, stapl));
        else if (outcome.actionNotFound && stapl)
            trace(error, "action \"%s\" is not supported for this Jam file.\nProgram terminated.", action);
        else if (const char* text = Platform::byteCodePlayer()->errorText(outcome.error))
            trace(error, "Error at address %ld: %s.\n.Program terminated.", outcome.errorAddress, text);
        else
            trace(error, "Unknown error code %d", outcome.error);
    }

    const HwObject& m_device;
    const char* m_operation;
    std::string m_file;
    double m_seconds = 0;
};

// Decides between clocking scans bit by bit and sending them through the FIFO. Any value of
// DoSlowJtag but 0 means slow, and so does a missing controller. With 0, a board whose first
// identity value is 1 is slow only if the controller reports its FPGA load mode, and one with 2 is
// fast either way.
bool needsSlowScans()
{
    IHwRepository* repository = Sostra::getHalPointer(0);
    HwJtagInterface* controller = repository ? repository->getJtagController(0) : nullptr;
    if (TAVProperties::getIntegerProperty("KernelMisc", "DoSlowJtag", 1) != 0 || !controller)
        return true;
    // The check above has ruled out a null controller, and a controller is found only through a
    // repository, so both pointers can be used here.
    return repository->getDeviceBoardInfo(HwEDeviceBoard{0}, 0).identity[0] < firstFastBoardIndex &&
           controller->getJTAG_FPGA_Load_Mode();
}

} // namespace

int HwFpga::configureFpga(HwEJtagDevice device, const char* action, const QString& file)
{
    // Any value but 1 skips the whole operation and returns 0, the same result as a successful
    // boot.
    if (TAVProperties::getIntegerProperty("ConfigFiles", "ConfigureFpga", 1) != 1)
        return 0;
    Programming programming(*this, "configureFpga");
    if (!programming.load(file, "Booting Fpga", "fpga"))
        return HalError::cannotOpenFile;

    // The flag is true from Slot0 up to, but not including, InterfaceBoard. It tells the player
    // which group to ask for captured TDO bits when scans go through the FIFO.
    HwJamPlayer player(device, device >= HwEJtagDevice::Slot0 && device < HwEJtagDevice::InterfaceBoard);
    const int result = programming.run(player, action, needsSlowScans());
    programming.trace(info, "Boot time: %g", programming.seconds());
    return result;
}

int HwConfDevice::configureConfDevice(HwEJtagDevice device, const char* action, const QString& file)
{
    Programming programming(*this, "configureConfDevice");
    if (!programming.load(file, "Configure Configuration Device",
                          "configuration device for PIF fpga on DAC Interface board"))
        return HalError::cannotOpenFile;

    // Scans are always slow here, so no captures are fetched and the false flag has no effect on
    // them.
    HwJamPlayer player(device, false);
    const int result = programming.run(player, action, true);
    // The cast drops the fraction: 12.9 seconds are traced as 12.
    programming.trace(info, "Elapsed time = %02u s", static_cast<unsigned>(programming.seconds()));
    return result;
}

} // namespace VqTolm
