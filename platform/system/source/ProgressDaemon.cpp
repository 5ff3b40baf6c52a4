/*
 * Offers a replaceable lookup whose standard part finds no daemon.
 */
#include <platform/ProgressDaemon.h>

namespace VqTolm::Platform {

namespace {

class NoDaemon : public ProgressDaemonLookup
{
public:
    std::optional<Ports> find(const std::string&) override { return std::nullopt; }
};

} // namespace

Replaceable<ProgressDaemonLookup>& progressDaemonLookup()
{
    // Constructed before the holder that refers to it, and so destroyed after it.
    static NoDaemon standard;
    static Replaceable<ProgressDaemonLookup> part(standard);
    return part;
}

} // namespace VqTolm::Platform
