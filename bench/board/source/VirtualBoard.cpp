/*
 * Answers as the board's kernel driver would: open() hands out a Handle for the one known device
 * path, and each request made on it goes through serve(), which turns it into calls on the
 * interrupts, the mapping count or a stored answer. The board's own state shares the recursive
 * lock of the registers, so serve() can hold it while it calls blocks that take it again.
 */
#include <bench/VirtualBoard.h>

#include <hal/PciVendor.h>

namespace VqTolm::Bench {

using Platform::PciRequest;

namespace {

constexpr char instance0Path[] = R"(\\.\PCIDRIVERWDMDACIF0)";
constexpr std::uint16_t interfaceBoardId = 0x1351;
constexpr std::size_t bar0ConfigOffset = 16;
// Appears only in the configuration space; MapWindow answers with the address of m_registers
// instead.
constexpr std::uint32_t bar0PhysicalAddress = 0xF7C00000;

} // namespace

class VirtualBoard::Handle : public Platform::PciDriverHandle
{
public:
    // Takes no lock of its own, since open() holds it while it makes the handle.
    explicit Handle(VirtualBoard& board) : m_board(board) { ++m_board.m_openHandles; }

    ~Handle() override
    {
        const auto lock = m_board.m_registers.lock();
        --m_board.m_openHandles;
    }

    bool request(PciRequest code, const void* input, std::size_t inputSize, void* output,
                 std::size_t outputSize) override
    {
        const auto* bytes = static_cast<const std::uint8_t*>(input);
        Bytes answer(outputSize);
        if (!m_board.serve(code, Bytes(bytes, bytes + inputSize), answer))
            return false;
        // A stored answer can differ in size from the caller's buffer, so the smaller size counts:
        // an answer of 4 bytes for a buffer of 16 leaves the other 12 as the caller had them.
        std::copy_n(answer.begin(), std::min(outputSize, answer.size()), static_cast<std::uint8_t*>(output));
        return true;
    }

    // Leaves openHandles() as it is; the count goes down when the handle is destroyed.
    int close() override { return 0; }

private:
    VirtualBoard& m_board;
};

VirtualBoard::VirtualBoard()
{
    setIds(instrumentVendorId, interfaceBoardId);
}

std::unique_ptr<Platform::PciDriverHandle> VirtualBoard::open(const std::string& devicePath)
{
    const auto lock = m_registers.lock();
    if (!m_driverPresent || devicePath != instance0Path)
        return nullptr;
    return std::make_unique<Handle>(*this);
}

void VirtualBoard::setDriverPresent(bool present)
{
    const auto lock = m_registers.lock();
    m_driverPresent = present;
}

void VirtualBoard::setIds(std::uint16_t vendorId, std::uint16_t deviceId)
{
    const auto lock = m_registers.lock();
    // Widened before the shift, because a 16-bit id would be promoted to a signed int. Device
    // 0x1351 with vendor 0x1234 gives 0x13511234.
    m_ids = std::uint32_t{deviceId} << 16 | vendorId;
}

void VirtualBoard::setFailing(PciRequest code, bool failing)
{
    const auto lock = m_registers.lock();
    if (failing)
        m_failing.insert(code);
    else
        m_failing.erase(code);
}

void VirtualBoard::setAnswer(PciRequest code, Bytes output)
{
    const auto lock = m_registers.lock();
    m_answers[code] = std::move(output);
}

int VirtualBoard::openHandles() const
{
    const auto lock = m_registers.lock();
    return m_openHandles;
}

bool VirtualBoard::isMapped() const
{
    const auto lock = m_registers.lock();
    return m_mappings > 0;
}

std::vector<DriverRequest> VirtualBoard::requests() const
{
    const auto lock = m_registers.lock();
    return m_requests;
}

void VirtualBoard::clearLogs()
{
    const auto lock = m_registers.lock();
    m_requests.clear();
    m_registers.clearLog();
    m_serialBus.clearLog();
}

bool VirtualBoard::serve(PciRequest code, const Bytes& input, Bytes& output)
{
    const auto lock = m_registers.lock();
    // Logged before the check for refusal, so requests() shows refused requests too.
    if (code != PciRequest::FetchInterrupt)
        m_requests.push_back({code, input});
    // Comes before the switch, so that a refused request changes nothing on the board.
    if (m_failing.count(code))
        return false;

    const auto word = [&](std::size_t index) { return readField<std::uint32_t>(input, 4 * index); };
    switch (code) {
    case PciRequest::MapWindow:
        if (word(0) != m_ids || word(1) != 0)
            return false;
        ++m_mappings;
        return writeField(output, 0, m_registers.address());
    case PciRequest::UnmapWindow:
        // Has to name the address that MapWindow gave out, and needs a mapping to undo, which
        // keeps the count from going below zero.
        if (word(0) != m_registers.address() || m_mappings == 0)
            return false;
        --m_mappings;
        return true;
    case PciRequest::GetIds: return writeField(output, 0, m_ids);
    case PciRequest::GetConfigSpace:
        return writeField(output, 0, m_ids) && writeField(output, bar0ConfigOffset, bar0PhysicalAddress);
    case PciRequest::RegisterInterruptEvent:
        m_interrupts.setEvent(readField<Platform::InterruptEventRegistration>(input, 0).event);
        return true;
    case PciRequest::StartInterruptDelivery: m_interrupts.startDelivery(); return true;
    case PciRequest::StopInterruptDelivery: m_interrupts.stopDelivery(); return true;
    case PciRequest::EnableInterrupt: m_interrupts.setEnabled(word(0), true); return true;
    case PciRequest::DisableInterrupt: m_interrupts.setEnabled(word(0), false); return true;
    case PciRequest::FetchInterrupt: {
        const auto source = m_interrupts.fetch();
        // Tests whether there was a record, not its number; an empty queue makes the request fail.
        return source && writeField(output, 0, *source);
    }
    default:
        // The stored answer replaces the whole output, its size included. Without one the zeros
        // from request() go out, and the request succeeds either way.
        if (const auto answer = m_answers.find(code); answer != m_answers.end())
            output = answer->second;
        return true;
    }
}

} // namespace VqTolm::Bench
