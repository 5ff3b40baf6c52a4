/*
 * Keeps a mirror of each digital port and writes whole registers from it. Set and Reset change the
 * mirror and write it at once, while SetValue leaves the board as it is until SetFullPort is
 * called. The mirrors belong to the process, so all objects of the class work on the same values.
 * Without a reachable board the mirrors alone answer.
 */
#include "board/HwIoPortPEL.h"

#include <hal/IHwRepository.h>
#include <hal_common/board/IHwHardwareAccess.h>
#include <hal_common/board/IHwPelWrite2BusAndTrace.h>

#include <utility>

namespace VqTolm {

namespace {

constexpr std::uint32_t outputStartMask = 0xF00;
constexpr std::uint32_t outputStartValue = 0x100;
constexpr std::uint32_t allFiltersEnabled = 0xFFFF;

struct Port
{
    HwEDigitalPort name;
    std::uint32_t offset;
    std::uint32_t mirror = 0;
};

Port ports[] = {{HwEDigitalPort::FilterEnable, 0x2004},
                {HwEDigitalPort::Output, 0x2008},
                {HwEDigitalPort::Input, 0x200C},
                {HwEDigitalPort::Diagnosis, 0x2010},
                {HwEDigitalPort::UserOutput, 0x2014}};

Port* findPort(HwEDigitalPort name)
{
    for (Port& port : ports) {
        if (port.name == name)
            return &port;
    }
    return nullptr;
}

// Input is refused here, which makes Set, Reset and SetValue do nothing for it.
Port* findChangeablePort(HwEDigitalPort name)
{
    return name == HwEDigitalPort::Input ? nullptr : findPort(name);
}

} // namespace

HwIoPortPEL::HwIoPortPEL(IHwRepository* repository) : m_pRepository(repository)
{
    // The result of findPort is not tested, so the table must keep its Output and FilterEnable
    // rows.
    std::uint32_t& output = findPort(HwEDigitalPort::Output)->mirror;
    // Replaces bits 8 to 11 and keeps the others: 0xABC becomes 0x0BC, then 0x1BC.
    output = (output & ~outputStartMask) | outputStartValue;
    findPort(HwEDigitalPort::FilterEnable)->mirror = allFiltersEnabled;
    if (m_iRefCount++ == 0)
        HwIoPortPEL::SetFullPort(HwEDigitalPort::Output);
}

HwIoPortPEL::HwIoPortPEL(const HwIoPortPEL& other)
    : IHwDigiPort(other), HwObject(other), m_pRepository(other.m_pRepository)
{
    // The destructor counts down for copies too, so a copy has to count up.
    ++m_iRefCount;
}

HwIoPortPEL::~HwIoPortPEL()
{
    --m_iRefCount;
}

HwIoPortPEL* HwIoPortPEL::GetDigiPort(IHwRepository* repository)
{
    if (!m_pRef)
        m_pRef = new HwIoPortPEL(repository);
    return m_pRef;
}

void HwIoPortPEL::releaseDigiPort(IHwRepository* repository)
{
    // The pointer is cleared before the object goes, so the next GetDigiPort makes a new one.
    if (m_pRef && m_pRef->m_pRepository == repository)
        delete std::exchange(m_pRef, nullptr);
}

void HwIoPortPEL::resetSharedState()
{
    for (Port& port : ports)
        port.mirror = 0;
}

void HwIoPortPEL::Set(HwEDigitalPort port, HwEDigitalPortBit bits)
{
    if (Port* target = findChangeablePort(port)) {
        target->mirror |= bits;
        SetFullPort(port);
    }
}

void HwIoPortPEL::Reset(HwEDigitalPort port, HwEDigitalPortBit bits)
{
    if (Port* target = findChangeablePort(port)) {
        // For FilterEnable the bits are ignored and every filter comes back on. Elsewhere the
        // given bits are cleared: 0x1BC without 0x00C is 0x1B0.
        target->mirror = port == HwEDigitalPort::FilterEnable ? allFiltersEnabled : target->mirror & ~bits;
        SetFullPort(port);
    }
}

void HwIoPortPEL::SetValue(HwEDigitalPort port, std::uint32_t value)
{
    if (Port* target = findChangeablePort(port))
        target->mirror = value;
}

void HwIoPortPEL::SetFullPort(HwEDigitalPort port)
{
    const Port* target = findPort(port);
    if (!target || !reachesBoard())
        return;
    // Output goes through the tracing writer, which can also record it in a list; the other ports
    // go straight to the register.
    if (port != HwEDigitalPort::Output)
        m_pRepository->getHwHardwareAccess(0)->writeReg(target->offset, target->mirror);
    else if (IHwPelWrite2BusAndTrace* writer = m_pRepository->getHwWrite2BusAndTrace())
        writer->write2Bus32(IHwPelWrite2BusAndTrace::interfaceBoard, target->offset, target->mirror, true);
}

std::uint32_t HwIoPortPEL::GetFullPort(HwEDigitalPort port)
{
    Port* target = findPort(port);
    if (!target)
        return 0;
    // The value read replaces the mirror, so a later Set or Reset starts from what the board
    // reported.
    if (port == HwEDigitalPort::UserOutput && reachesBoard())
        m_pRepository->getHwHardwareAccess(0)->readReg(target->offset, &target->mirror);
    return target->mirror;
}

bool HwIoPortPEL::reachesBoard() const
{
    return m_pRepository && !m_pRepository->isSimulation() && m_pRepository->getHwHardwareAccess(0);
}

} // namespace VqTolm
