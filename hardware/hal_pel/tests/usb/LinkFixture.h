#pragma once

#include "support/HalFixture.h"

#include <bench/VirtualMultiplier.h>
#include <hal/IHwOrvIfc.h>
#include <testing/Wait.h>

#include <functional>
#include <mutex>
#include <vector>

namespace VqTolm::Testing {

/// The started layer, and a multiplier on a socket that is not plugged in yet.
class LinkFixture : public HalFixture
{
protected:
    struct Call
    {
        SOlOrvInfo info;
        std::string name;
        int function = 0;
    };

    LinkFixture();
    ~LinkFixture() override;

    void registerCallback();
    static IHwOrvIfc& link() { return *repository().getOrvIfc(); }

    /// Each waits for the report and gives it.
    Call plug();
    Call unplug();
    Call nextChange();

    /// The function codes of all calls so far, and the calls without the progress reports.
    std::vector<int> functions() const;
    std::vector<Call> changes() const;

    TemporaryFolder folder;
    Bench::VirtualMultiplier multiplier{folder.path("usb").toStdString(), Bench::MultiplierPreset::tuningDac};
    std::function<void(const Call&)> insideCallback; ///< To be set before the callback is registered.

private:
    static void record(SOlOrvInfo info, std::string name, int deviceIndex, int function);

    static inline LinkFixture* s_current = nullptr;
    mutable std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::size_t m_changesTaken = 0;
};

} // namespace VqTolm::Testing
