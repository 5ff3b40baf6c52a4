#include <bench/VirtualGenerator.h>
#include <common/Text.h>

#include <csignal>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv)
{
    bool quiet = false;
    std::uint16_t port = 0;
    for (const std::string_view argument : std::vector<const char*>(argv + 1, argv + argc)) {
        if (argument == "--quiet") {
            quiet = true;
        } else if (const auto number = VqTolm::wholeNumber<std::uint16_t>(argument)) {
            port = *number;
        } else {
            std::fputs("usage: virtual-generator [--quiet] [port]\n", stderr);
            return 2;
        }
    }

    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

    try {
        const VqTolm::Bench::VirtualGenerator generator(port, [quiet](const std::string& command) {
            if (!quiet)
                std::puts(command.c_str());
        });
        std::printf("%d\n", generator.port());
        int received = 0;
        sigwait(&endings, &received);
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "virtual-generator: %s\n", error.what());
        return 1;
    }
}
