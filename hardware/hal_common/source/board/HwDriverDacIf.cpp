/*
 * Extends the driver access with the requests of one board and settles the address of its BAR4.
 * The first successful query is kept in a variable that all instances share until resetSharedState
 * clears it, so later queries no longer reach the driver. An address the board reports is also
 * saved as a property, which serves when the board reports none.
 */
#include <hal_common/board/HwDriverDacIf.h>

#include <hal/IHwRepository.h>
#include <taliq/TAVProperties.h>

#include <optional>

namespace VqTolm {

namespace {

/// What the board reports while nobody has given BAR4 an address.
constexpr std::uint32_t unassignedBar4 = 0x30000000;
constexpr HwEBguDevice dacIfBoardSlot = 36;
constexpr char bar4Section[] = "KernelMisc";
constexpr char bar4Key[] = "DacIfBar4Address";

std::optional<VqPciSGetDacIfBAR4Info> bar4AddrInfo;

std::uint32_t configuredBar4(int propertyFlags)
{
    return static_cast<std::uint32_t>(TAVProperties::getIntegerProperty(bar4Section, bar4Key, 0, propertyFlags));
}

} // namespace

void HwDriverDacIf::resetSharedState()
{
    bar4AddrInfo.reset();
}

int HwDriverDacIf::createDriverInstance()
{
    if (!isSimulated()) {
        if (const int error = HwDriverAccess::createDriverInstance())
            return error;
        VqPciSGetDacIfBAR4Info info{};
        getBar4Info(&info);
        if (info.bar4Address == unassignedBar4)
            setBar4(configuredBar4(2));
    }
    // Runs in a simulation too, and its result does not affect the return value.
    setProcessorClock();
    return 0;
}

bool HwDriverDacIf::getBar4Info(VqPciSGetDacIfBAR4Info* info)
{
    if (!bar4AddrInfo) {
        // Without an answer there is nothing to keep, and the stored address must not be overwritten.
        if (!Platform::fetchRecord(getDriverHandle(), Request::DacIfGetBar4Info, *info))
            return false;
        // 0x30000000 means no address yet, so the property supplies one; a different value is
        // written to the property instead.
        if (info->bar4Address == unassignedBar4)
            info->bar4Address = configuredBar4(0);
        else
            TAVProperties::setIntegerProperty(bar4Section, bar4Key, static_cast<int>(info->bar4Address), 0);
        bar4AddrInfo = *info;
    }
    *info = *bar4AddrInfo;
    return true;
}

bool HwDriverDacIf::phaseSettings(const tag_VqPciStructPhaseSettings* settings)
{
    using Settings = tag_VqPciStructPhaseSettings;
    // Checked before anything is sent, so a refused record causes no kernel switch either.
    if (settings->words[Settings::limitedWord] < Settings::limitedWordMinimum)
        return false;
    UserKernelSwitch2();
    const bool accepted = send(Request::DacIfPhaseSettings, *settings);
    UserKernelSwitch1();
    return accepted;
}

bool HwDriverDacIf::setDacIfVersion()
{
    // The repository test comes first because the value to send is read through it.
    return repository() && send(Request::DacIfVersion, repository()->getBoardInfo(dacIfBoardSlot));
}

} // namespace VqTolm
