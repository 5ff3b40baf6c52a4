/*
 * Runs a virtual multiplier from the command line until a signal ends it. main() checks the
 * arguments and hands over to run(), which plugs the device in and then alternates between waiting
 * for a signal and letting Reporter print newly arrived DAC values and firmware blocks. Signals
 * are taken synchronously in that loop, so no handler is installed.
 */
#include <bench/VirtualMultiplier.h>

#include <signal.h>

#include <ctime>
#include <iostream>
#include <map>
#include <system_error>

using namespace VqTolm::Bench;

namespace {

const std::map<std::string, MultiplierPreset> presets = {{"fixed", MultiplierPreset::fixedLevel},
                                                         {"screw", MultiplierPreset::tuningScrew},
                                                         {"dac", MultiplierPreset::tuningDac},
                                                         {"wide", MultiplierPreset::wideBand},
                                                         {"unprogrammed", MultiplierPreset::unprogrammed}};

constexpr char usage[] = "Usage: virtual-multiplier SOCKET [fixed | screw | dac | wide | unprogrammed]\n"
                         "The preset is dac unless another is given. Run Vantor with VANTOR_USB=socket:SOCKET.\n"
                         "SIGUSR1 unplugs the multiplier or plugs it in; SIGUSR2 silences it or lets it answer.\n";

/// Prints what has arrived since the last call.
class Reporter
{
public:
    // Each list is fetched anew and printed from the stored count onwards. This relies on the
    // records only growing: after a clearRecords() new entries would be passed over until the list
    // outgrew the old count.
    void report(const VirtualMultiplier& multiplier)
    {
        for (const auto values = multiplier.dacValues(); m_dacValues < values.size(); ++m_dacValues)
            std::cout << "DAC " << values[m_dacValues].dac1 << ' ' << values[m_dacValues].dac2 << std::endl;
        for (const auto blocks = multiplier.firmwareBlocks(); m_blocks < blocks.size(); ++m_blocks) {
            const FirmwareBlock& block = blocks[m_blocks];
            std::cout << (block.bootloader ? "Boot-loader" : "Firmware") << " block " << block.index << ", "
                      << block.data.size() << " bytes" << std::endl;
        }
    }

private:
    std::size_t m_dacValues = 0;
    std::size_t m_blocks = 0;
};

void run(const std::string& socketPath, MultiplierPreset preset)
{
    // Blocked before the device's thread exists, so that only the loop below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    VirtualMultiplier multiplier(socketPath, preset);
    multiplier.plug();
    std::cout << "Plugged in: VANTOR_USB=" << multiplier.usbSetting() << std::endl;

    constexpr timespec reportInterval{0, 200'000'000};
    Reporter reporter;
    bool silent = false;
    for (;;) {
        // Waits at most 0.2 s. A timeout gives -1, which matches no branch below, so the loop
        // merely reports. Reporting comes before the signal is acted on, so that a final signal
        // does not lose what has arrived.
        const int signal = sigtimedwait(&signals, nullptr, &reportInterval);
        reporter.report(multiplier);
        if (signal == SIGUSR1) {
            multiplier.isPlugged() ? multiplier.unplug() : multiplier.plug();
            std::cout << (multiplier.isPlugged() ? "Plugged in" : "Unplugged") << std::endl;
        } else if (signal == SIGUSR2) {
            silent = !silent;
            // A silenced multiplier still records requests, so they go on being reported.
            multiplier.setFault(silent ? MultiplierFault::silent : MultiplierFault::none);
            std::cout << (silent ? "Silent" : "Answering") << std::endl;
        } else if (signal > 0) {
            // Only SIGINT, SIGTERM and SIGHUP get here. Returning destroys the multiplier, which
            // unplugs it.
            return;
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const auto preset = presets.find(argc > 2 ? argv[2] : "dac");
    // The count is tested first, as argv[1] may be null without arguments. A leading dash is
    // refused so that an option such as --help is not taken for a socket path; such a path can be
    // given as ./-name.
    if (argc < 2 || argc > 3 || argv[1][0] == '-' || preset == presets.end()) {
        std::cerr << usage;
        return 2;
    }
    try {
        run(argv[1], preset->second);
    } catch (const std::system_error& error) {
        std::cerr << "virtual-multiplier: " << error.what() << '\n';
        return 1;
    }
}
