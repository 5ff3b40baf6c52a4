/*
 * Supplies the standard driver, which opens no device, so callers get null until another is put in
 * place.
 */
#include <platform/PciDriver.h>

namespace VqTolm::Platform {

namespace {

class AbsentDriver : public PciDriver
{
public:
    std::unique_ptr<PciDriverHandle> open(const std::string&) override { return nullptr; }
};

} // namespace

Replaceable<PciDriver>& pciDriver()
{
    static AbsentDriver standard;
    static Replaceable<PciDriver> part(standard);
    return part;
}

} // namespace VqTolm::Platform
