/*
 * Starts the hardware layer against a virtual multiplier and turns its device callback into a log
 * that tests can wait on. Calls are appended on whichever thread makes them, and nextChange()
 * hands out connections and removals in order, each once, passing over progress reports. The
 * destructor stops the layer while the log and the multiplier still exist.
 */
#include "LinkFixture.h"

namespace VqTolm::Testing {

LinkFixture::LinkFixture()
{
    s_current = this;
    qputenv("VANTOR_USB", multiplier.usbSetting().c_str());
    startLayer();
}

LinkFixture::~LinkFixture()
{
    stopLayer();
    // The message is evaluated only on failure, so front() is not reached with an empty list.
    EXPECT_EQ(desktop.boxes().size(), 0u) << desktop.boxes().front().text.toStdString();
}

void LinkFixture::registerCallback()
{
    EXPECT_EQ(link().registerDeviceCallback(&LinkFixture::record), 0);
}

LinkFixture::Call LinkFixture::plug()
{
    multiplier.plug();
    const Call call = nextChange();
    EXPECT_EQ(call.function, OrvFunction::connected);
    return call;
}

LinkFixture::Call LinkFixture::unplug()
{
    multiplier.unplug();
    const Call call = nextChange();
    EXPECT_EQ(call.function, OrvFunction::removed);
    return call;
}

LinkFixture::Call LinkFixture::nextChange()
{
    if (!waitUntil([this] { return changes().size() > m_changesTaken; }))
        throw std::runtime_error("The application was not told of the change.");
    return changes()[m_changesTaken++];
}

std::vector<int> LinkFixture::functions() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<int> functions;
    for (const Call& call : m_calls)
        functions.push_back(call.function);
    return functions;
}

std::vector<LinkFixture::Call> LinkFixture::changes() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Call> changes;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(changes),
                 [](const Call& call) { return call.function < OrvFunction::readStarted; });
    return changes;
}

void LinkFixture::record(SOlOrvInfo info, std::string name, int deviceIndex, int function)
{
    EXPECT_EQ(deviceIndex, 0);
    const Call call{info, std::move(name), function};
    if (s_current->insideCallback)
        s_current->insideCallback(call);
    // Locked only now, so that insideCallback may read the log itself. A waiting test therefore
    // sees a call once its handler has finished.
    const std::lock_guard lock(s_current->m_mutex);
    s_current->m_calls.push_back(call);
}

} // namespace VqTolm::Testing
