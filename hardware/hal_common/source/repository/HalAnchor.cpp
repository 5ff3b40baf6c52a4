/*
 * Wraps the host's anchor interface for the hardware layer: version data, datablock protection and
 * a busy notice that lasts as long as its object. Each access first checks that the interface is
 * there.
 */
#include <hal_common/repository/HalAnchor.h>

#include <anchor/TAVAnchorInterface.h>
#include <taliq/TAVUtility.h>

namespace VqTolm {

namespace {

constexpr int datablockProtection = 2;
constexpr int datablockTransfer = 128;

} // namespace

HostVersion hostVersion()
{
    HostVersion host;
    if (TAVAnchorInterface* anchor = TAVUtility::getAnchorInterface())
        anchor->getVersionInfo(host.version, host.date, host.platformVersion, &host.servicePack, &host.patchVersion);
    return host;
}

bool areDatablocksProtected()
{
    const TAVAnchorInterface* anchor = TAVUtility::getAnchorInterface();
    // Without an interface or a protection module the answer is true, so datablocks then count as
    // protected.
    return !anchor || !anchor->getProtectionModule() || anchor->getProtectionModule()->isProtected(datablockProtection);
}

HostBusyNotice::HostBusyNotice()
{
    if (const TAVAnchorInterface* anchor = TAVUtility::getAnchorInterface())
        m_module = anchor->getBusyModule();
    if (m_module)
        m_module->beginBusy(datablockTransfer);
}

HostBusyNotice::~HostBusyNotice()
{
    if (m_module)
        m_module->endBusy(datablockTransfer);
}

} // namespace VqTolm
