/*
 * Plays the device side of a multiplier's USB protocol on a socket, so that a host program can
 * talk to it without the hardware. Data arriving on the request endpoint goes to serve(), which
 * records it, applies the configured fault and sends what replyTo() builds from the EEPROM areas,
 * versions and switch position. The query methods decode the recorded requests afterwards. m_mutex
 * guards this shared state, because requests are served on the device's thread while the owner
 * configures and queries. The constructor does not plug in; plug() has to follow.
 */
#include <bench/VirtualMultiplier.h>

#include <bench/UsbSocketDevice.h>
#include <hal/IHwOrvIfc.h>

#include <algorithm>
#include <utility>

namespace VqTolm::Bench {

namespace {

// Bit 7 of a USB endpoint address marks the direction towards the host, so requests come in on
// 0x01 and the other two endpoints only send.
constexpr std::uint8_t requestEndpoint = 0x01;
constexpr std::uint8_t replyEndpoint = 0x82;
constexpr std::uint8_t interruptEndpoint = 0x83;
constexpr std::size_t interruptSize = 64;

constexpr std::size_t payloadOffset = 4;
constexpr std::size_t replySize = 320;
constexpr std::size_t replyResultOffset = 4;
constexpr std::size_t replyDataOffset = 8;
constexpr std::uint32_t unknownCommand = 1;

// EEPROM reads and firmware blocks begin with the same four words.
constexpr std::size_t blockAddressOffset = 4;
constexpr std::size_t wholeBlocksOffset = 8;
constexpr std::size_t blockIndexOffset = 12;
constexpr std::size_t blockLengthOffset = 16;
constexpr std::size_t blockDataOffset = 20;
constexpr std::uint32_t blockSize = 256;

constexpr std::size_t eepromCountOffset = 28;
constexpr std::size_t eepromDataOffset = 32;
constexpr std::uint8_t erasedByte = 0xFF;

// A request too short to hold the field reads as command 0.
std::uint16_t commandOf(const Bytes& request)
{
    return readField<std::uint16_t>(request, 0);
}

void putEepromData(Bytes& reply, const Bytes& request, const Bytes& area, bool overstateCount)
{
    const std::size_t address = readField<std::uint32_t>(request, blockAddressOffset);
    // The limit keeps the data inside the reply: 32 + 256 = 288 of its 320 bytes. A request for
    // 1000 bytes gets 256, and the count field normally says so.
    const std::uint32_t count = std::min(readField<std::uint32_t>(request, blockLengthOffset), blockSize);
    // Addresses past the end of the area read as erased, so an area may be short or even empty.
    for (std::size_t i = 0; i < count; ++i)
        reply[eepromDataOffset + i] = address + i < area.size() ? area[address + i] : erasedByte;
    writeField<std::uint32_t>(reply, eepromCountOffset, overstateCount ? UINT32_MAX : count);
}

} // namespace

VirtualMultiplier::VirtualMultiplier(std::string socketPath, const MultiplierProfile& profile)
    : m_socket(
          std::make_unique<UsbSocketDevice>(std::move(socketPath), [this](std::uint8_t endpoint, const Bytes& data) {
              if (endpoint == requestEndpoint)
                  serve(data);
          }))
{
    setProfile(profile);
}

VirtualMultiplier::VirtualMultiplier(std::string socketPath, MultiplierPreset preset)
    : VirtualMultiplier(std::move(socketPath), presetProfile(preset))
{}

VirtualMultiplier::~VirtualMultiplier()
{
    unplug();
}

std::string VirtualMultiplier::usbSetting() const
{
    return "socket:" + m_socket->path();
}

void VirtualMultiplier::plug()
{
    // Replies held back before an unplug must not reach the next host. If the device is already
    // plugged in, they are kept.
    if (!isPlugged()) {
        const std::lock_guard lock(m_mutex);
        m_heldReplies.clear();
    }
    m_socket->plug();
}

void VirtualMultiplier::unplug()
{
    m_socket->unplug();
}

bool VirtualMultiplier::isPlugged() const
{
    return m_socket->isPlugged();
}

bool VirtualMultiplier::hasHost() const
{
    return m_socket->hasHost();
}

void VirtualMultiplier::setProfile(const MultiplierProfile& profile)
{
    const std::lock_guard lock(m_mutex);
    // Both areas start as the same image. Unlike setSwitchPosition(), this sends no interrupt.
    m_firstArea = m_secondArea = eepromImage(profile);
    m_firmwareVersion = profile.firmwareVersion;
    m_bootloaderVersion = profile.bootloaderVersion;
    m_switchPosition = profile.switchPosition;
}

void VirtualMultiplier::setEeprom(Bytes firstArea)
{
    // The copy has to be made before firstArea is moved from.
    Bytes secondArea = firstArea;
    setEeprom(std::move(firstArea), std::move(secondArea));
}

void VirtualMultiplier::setEeprom(Bytes firstArea, Bytes secondArea)
{
    const std::lock_guard lock(m_mutex);
    m_firstArea = std::move(firstArea);
    m_secondArea = std::move(secondArea);
}

void VirtualMultiplier::setSwitchPosition(std::uint32_t position)
{
    const std::lock_guard lock(m_mutex);
    m_switchPosition = position;
    // The interrupt carries 64 zero bytes, not the position; the host has to ask with
    // readSwitchPosition. The new position is stored first, so that this request finds it.
    sendInterrupt();
}

void VirtualMultiplier::sendInterrupt()
{
    m_socket->send(interruptEndpoint, Bytes(interruptSize));
}

// The fault starts after goodRequests more requests: with silent and 2, two are served normally
// and the third gets no answer. Commands without a reply count too. Replies already held stay
// held.
void VirtualMultiplier::setFault(MultiplierFault fault, std::size_t goodRequests)
{
    const std::lock_guard lock(m_mutex);
    m_fault = fault;
    m_goodRequests = goodRequests;
}

std::vector<Bytes> VirtualMultiplier::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<Bytes> VirtualMultiplier::requests(std::uint16_t command) const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Bytes> found;
    std::copy_if(m_requests.begin(), m_requests.end(), std::back_inserter(found),
                 [command](const Bytes& request) { return commandOf(request) == command; });
    return found;
}

std::vector<DacValues> VirtualMultiplier::dacValues() const
{
    std::vector<DacValues> values;
    for (const Bytes& request : requests(OrvCommand::setDac))
        values.push_back(readField<DacValues>(request, payloadOffset));
    return values;
}

std::vector<FirmwareBlock> VirtualMultiplier::firmwareBlocks() const
{
    std::vector<FirmwareBlock> blocks;
    for (const Bytes& request : requests()) {
        const bool bootloader = commandOf(request) == OrvCommand::bootloaderBlock;
        if ((!bootloader && commandOf(request) != OrvCommand::firmwareBlock) || request.size() < blockDataOffset)
            continue;
        // The stated length is cut to what arrived: 256 in a request of 120 bytes gives 120 - 20 =
        // 100 bytes. The size check above keeps this subtraction from wrapping around.
        const std::size_t length = std::min<std::size_t>(readField<std::uint32_t>(request, blockLengthOffset),
                                                         request.size() - blockDataOffset);
        const std::uint8_t* data = request.data() + blockDataOffset;
        blocks.push_back({bootloader, readField<std::uint32_t>(request, blockAddressOffset),
                          readField<std::uint32_t>(request, wholeBlocksOffset),
                          readField<std::uint32_t>(request, blockIndexOffset), Bytes(data, data + length)});
    }
    return blocks;
}

// Joins the blocks in order of arrival, whatever their index or kind. A block sent twice appears
// twice, so clearRecords() has to run between transfers if the result is to be a single file.
Bytes VirtualMultiplier::firmwareFile() const
{
    Bytes file;
    for (const FirmwareBlock& block : firmwareBlocks())
        file.insert(file.end(), block.data.begin(), block.data.end());
    return file;
}

void VirtualMultiplier::clearRecords()
{
    const std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void VirtualMultiplier::serve(const Bytes& request)
{
    const std::lock_guard lock(m_mutex);
    // Recorded before the fault is considered, so unanswered requests show up in the records as
    // well.
    m_requests.push_back(request);

    MultiplierFault fault = m_fault;
    if (m_goodRequests > 0) {
        --m_goodRequests;
        fault = MultiplierFault::none;
    }
    if (fault == MultiplierFault::unplug) {
        // This fault is used up by one unplug; after the next plug() requests are answered again.
        m_fault = MultiplierFault::none;
        m_socket->unplug();
        return;
    }

    Bytes reply = replyTo(request, fault == MultiplierFault::overstateCount);
    if (reply.empty() || fault == MultiplierFault::silent)
        return;
    m_heldReplies.push_back(std::move(reply));
    // Under lateReplies the replies pile up. The next reply sent without that fault takes them
    // along, oldest first and its own last.
    if (fault != MultiplierFault::lateReplies) {
        for (const Bytes& held : std::exchange(m_heldReplies, {}))
            m_socket->send(replyEndpoint, held);
    }
}

/// Empty for a command that has no reply.
Bytes VirtualMultiplier::replyTo(const Bytes& request, bool overstateCount) const
{
    // The result word at replyResultOffset stays 0 unless the command is unknown.
    Bytes reply(replySize);
    writeField(reply, 0, readField<std::uint32_t>(request, 0));
    switch (commandOf(request)) {
    case OrvCommand::writeIdentity:
    case OrvCommand::writeEeprom:
    case OrvCommand::startTransfer:
    case OrvCommand::endTransfer: return {};
    case OrvCommand::readEepromFirstArea: putEepromData(reply, request, m_firstArea, overstateCount); break;
    case OrvCommand::readEepromSecondArea: putEepromData(reply, request, m_secondArea, overstateCount); break;
    case OrvCommand::readFirmwareVersion: writeField(reply, replyDataOffset, m_firmwareVersion); break;
    case OrvCommand::readBootloaderVersion: writeField(reply, replyDataOffset, m_bootloaderVersion); break;
    case OrvCommand::readSwitchPosition: writeField(reply, replyDataOffset, m_switchPosition); break;
    case OrvCommand::setDac:
    case OrvCommand::firmwareBlock:
    case OrvCommand::bootloaderBlock:
        // The payload is echoed four bytes later than it came, behind the result word. A short
        // request leaves zeros at the end; of a long one, 320 - 8 = 312 bytes fit.
        for (std::size_t i = 0; payloadOffset + i < request.size() && replyDataOffset + i < replySize; ++i)
            reply[replyDataOffset + i] = request[payloadOffset + i];
        break;
    default: writeField(reply, replyResultOffset, unknownCommand);
    }
    return reply;
}

} // namespace VqTolm::Bench
