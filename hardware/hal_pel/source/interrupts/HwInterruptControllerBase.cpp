/*
 * Holds at most one interrupt handler for a device and creates it when it is first asked for. The
 * constructor picks the concrete device behind IfBoard from the repository's device family, and
 * lookups, installs and removals translate through it before they touch the array. Only PelIfb can
 * get a handler; for another device the request is traced and the lookup gives null.
 */
#include "interrupts/HwInterruptControllerBase.h"

#include "interrupts/HwPelIfbIntHandler.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <taliq/TAVUtility.h>

namespace VqTolm {

HwInterruptControllerBase::HwInterruptControllerBase(IHwRepository* repository) : m_repository(repository)
{
    determineIfBoardInterruptDevice();
}

HwInterruptControllerBase::~HwInterruptControllerBase()
{
    TAVUtility::traceMessage("~HwInterruptControllerBase: begin - destructor");
    // The index converts straight back to its device: indexOf() never yields IfBoard itself, so a
    // filled slot is named by its own number.
    for (std::size_t device = 0; device < m_handlers.size(); ++device) {
        if (m_handlers[device]) {
            TAVUtility::traceMessageQ(QString("~HwInterruptControllerBase: remove Interrupt Handler %1").arg(device));
            removeInterruptHandler(static_cast<HwEInterruptDevice>(device));
        }
    }
}

HwEInterruptDevice HwInterruptControllerBase::adjIntDevice(HwEInterruptDevice device)
{
    return device == HwEInterruptDevice::IfBoard ? m_ifBoardDevice.load() : device;
}

HwEInterruptDevice HwInterruptControllerBase::determineIfBoardInterruptDevice()
{
    // Without a repository the board counts as DacIf, so a request for IfBoard then finds no
    // handler.
    const bool isPel = m_repository && m_repository->getDeviceFamily() == HwRepositoryImplementationPEL::familyPel;
    return m_ifBoardDevice = isPel ? HwEInterruptDevice::PelIfb : HwEInterruptDevice::DacIf;
}

void HwInterruptControllerBase::installInterruptHandler(HwEInterruptDevice device)
{
    // An existing handler is kept, so pointers handed out earlier stay valid.
    if (installedHandler(device))
        return;
    if (adjIntDevice(device) != HwEInterruptDevice::PelIfb) {
        TAVUtility::traceMessageQ(QString("Warning:\nHwInterruptControllerBase::installInterruptHandler()\n"
                                          "No interruptHandler for IntDevice #%1 available\n")
                                      .arg(static_cast<int>(adjIntDevice(device))));
        return;
    }
    auto handler = std::make_unique<HwPelIfbIntHandler>(m_repository);
    handler->setSerialBusInterface(m_repository ? m_repository->getSerialBusController(0) : nullptr);
    m_handlers[indexOf(device)] = std::move(handler);
}

IHwInterruptHandler* HwInterruptControllerBase::getInterruptHandler(HwEInterruptDevice device)
{
    installInterruptHandler(device);
    return installedHandler(device);
}

void HwInterruptControllerBase::removeInterruptHandler(HwEInterruptDevice device)
{
    TAVUtility::traceMessage("HwInterruptControllerBase::removeInterruptHandler(): begin - destructor");
    if (IHwInterruptHandler* handler = installedHandler(device)) {
        TAVUtility::traceMessage("HwInterruptControllerBase::removeInterruptHandler(): delete interrupt handler");
        // A callback that is still running looks its handler up here, and would install a second one.
        if (handler->isInterruptThreadRunning())
            handler->stopInterruptThread();
        // reset() empties the slot before it runs the destructor, so from here on a lookup finds
        // nothing and earlier pointers dangle.
        m_handlers[indexOf(device)].reset();
    }
    TAVUtility::traceMessage("HwInterruptControllerBase::removeInterruptHandler(): end - destructor");
}

IHwInterruptHandler* HwInterruptControllerBase::installedHandler(HwEInterruptDevice device)
{
    // Count or a larger number gives null instead of reading past the array.
    return indexOf(device) < m_handlers.size() ? m_handlers[indexOf(device)].get() : nullptr;
}

} // namespace VqTolm
