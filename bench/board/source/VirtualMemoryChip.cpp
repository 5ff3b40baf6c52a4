/*
 * Simulates a serial memory chip, either a flash with sectors to erase or a 2048-byte memory that
 * is simply overwritten. A transfer is fed to shift byte by byte and closed by deselect; reads are
 * answered while the bytes arrive, but changes are carried out only at deselect, from the bytes
 * gathered in m_received. Status reads use up the busy time that follows a change. Tests can plan
 * failures, which bytesCarriedOut applies to page writes and erases, and can look at the logs
 * afterwards.
 */
#include <bench/VirtualMemoryChip.h>

#include <utility>

namespace VqTolm::Bench {

namespace {

enum Instruction : std::uint8_t {
    WriteStatus = 0x01,
    Write = 0x02,
    Read = 0x03,
    WriteDisable = 0x04,
    ReadStatus = 0x05,
    WriteEnable = 0x06,
    BulkErase = 0xC7,
    SectorErase = 0xD8
};

constexpr std::uint8_t statusBusy = 0x01;
constexpr std::uint8_t statusWriteEnabled = 0x02;
constexpr std::uint8_t statusProtection = 0x9C;

constexpr std::uint8_t erased = 0xFF;
constexpr std::uint8_t idleOutput = 0xFF;
constexpr int statusReadsPerWrite = 2;

} // namespace

VirtualMemoryChip::VirtualMemoryChip(Type type, const Bytes& contents)
    : m_type(type), m_memory(isFlash() ? 16 * sectorSize : 2048, erased)
{
    load(0, contents);
}

std::vector<std::uint16_t> VirtualMemoryChip::exchange(const SerialTransfer& transfer)
{
    // The methods called below take the same mutex again, so it has to be a recursive one.
    const std::lock_guard lock(m_mutex);
    // A status and its instruction share one word even in byte mode.
    const bool wholeWords = !transfer.byteMode || (transfer.words.size() == 1 && transfer.words[0] >> 8 == WriteStatus);
    std::vector<std::uint16_t> answer;
    answer.reserve(transfer.words.size());
    for (const std::uint16_t word : transfer.words) {
        const std::uint8_t high = shift(static_cast<std::uint8_t>(word >> 8));
        // In byte mode only the upper half of a word reaches the chip, and the lower half of its
        // answer is 0.
        const std::uint8_t low = wholeWords ? shift(static_cast<std::uint8_t>(word)) : 0;
        answer.push_back(static_cast<std::uint16_t>(high << 8 | low));
    }
    deselect();
    return answer;
}

std::uint8_t VirtualMemoryChip::shift(std::uint8_t input)
{
    const std::lock_guard lock(m_mutex);
    const std::size_t position = m_received.size();
    m_received.push_back(input);
    // A hang lasts through any number of status reads and ends with the first byte of any other
    // instruction.
    if (position == 0 && input != ReadStatus)
        m_hanging = false;
    if (m_received[0] == ReadStatus && position > 0)
        return readStatus();
    // The header is the instruction byte and the address, so at this position the address is
    // complete and the first data byte is due. The start is counted even if the chip is busy and
    // gives no data.
    if (m_received[0] == Read && position == headerSize()) {
        m_readStart = address();
        ++m_readsByStart[m_readStart];
    }
    if (m_received[0] == Read && position >= headerSize() && !isBusy()) {
        ++m_bytesRead;
        // Reading goes on at address 0 after the last cell: from 2047 in a 2048-byte chip, the
        // second byte comes from 0.
        return m_memory[(m_readStart + position - headerSize()) % m_memory.size()];
    }
    return idleOutput;
}

void VirtualMemoryChip::deselect()
{
    const std::lock_guard lock(m_mutex);
    // An instruction that ends while the chip is busy is dropped without effect.
    if (!m_received.empty() && !isBusy()) {
        if (m_received == Bytes{WriteEnable} || m_received == Bytes{WriteDisable}) {
            m_writeEnabled = m_received[0] == WriteEnable;
        } else if (m_writeEnabled && carryOutWrite()) {
            // Each completed change uses up the write enable, so the next one needs a new
            // WriteEnable. An incomplete or unknown instruction leaves it set.
            m_writeEnabled = false;
            m_busyReads = m_hanging ? 0 : statusReadsPerWrite;
        }
    }
    m_received.clear();
}

std::uint32_t VirtualMemoryChip::address() const
{
    std::size_t address = 0;
    for (std::size_t i = 1; i < headerSize(); ++i)
        address = address << 8 | m_received[i];
    // Addresses beyond the memory wrap around, so 0x810 means 0x10 in a 2048-byte chip.
    return static_cast<std::uint32_t>(address % m_memory.size());
}

std::uint8_t VirtualMemoryChip::readStatus()
{
    const int status = m_protectionBits | (m_writeEnabled ? statusWriteEnabled : 0) | (isBusy() ? statusBusy : 0);
    // Counted down after the status was put together, so this byte still reports the state before
    // the step.
    m_busyReads = std::max(m_busyReads - 1, 0);
    return static_cast<std::uint8_t>(status);
}

/// False when what was received is no complete instruction that changes the chip.
bool VirtualMemoryChip::carryOutWrite()
{
    const std::uint8_t instruction = m_received[0];
    // A page write needs at least one byte after the header.
    if (instruction == Write && m_received.size() > headerSize()) {
        writePage();
    } else if (instruction == WriteStatus && m_received.size() == 2) {
        // Only bits 2, 3, 4 and 7 can be written; the busy and write enable bits are worked out in
        // readStatus.
        m_protectionBits = m_received[1] & statusProtection;
    } else if (isFlash() && instruction == SectorErase && m_received.size() == headerSize()) {
        eraseSector(address() / sectorSize);
    } else if (isFlash() && m_received == Bytes{BulkErase}) {
        // Each sector counts as an erase of its own, so a planned failure can hit one in the
        // middle of a bulk erase.
        for (std::uint32_t sector = 0; sector < m_memory.size() / sectorSize; ++sector)
            eraseSector(sector);
    } else {
        return false;
    }
    return true;
}

void VirtualMemoryChip::writePage()
{
    const std::uint32_t pageSize = isFlash() ? 256 : 32;
    const PageWrite write{address(), static_cast<std::uint32_t>(m_received.size() - headerSize())};
    // Logged with the requested count before any failure applies, so the log also holds writes
    // that changed nothing.
    m_pageWrites.push_back(write);
    const std::uint32_t count = bytesCarriedOut(Operation::PageWrite, write.count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The write wraps within its page. With 256-byte pages, three bytes from 0x1FE go to
        // 0x1FE, 0x1FF and 0x100.
        std::uint8_t& cell = m_memory[write.address / pageSize * pageSize + (write.address + i) % pageSize];
        // Programming flash can only clear bits: 0x3C written over 0xF0 leaves 0x30. The other
        // type takes the byte as it is.
        cell = m_received[headerSize() + i] & (isFlash() ? cell : erased);
        // The flag is cleared as it is read, so one planned flip spoils one bit of the first byte
        // only.
        if (i == 0 && std::exchange(m_flipping, false))
            cell ^= 0x02;
    }
}

void VirtualMemoryChip::eraseSector(std::uint32_t sector)
{
    m_erasedSectors.push_back(sector);
    std::fill_n(&m_memory[sector * sectorSize], bytesCarriedOut(Operation::Erase, sectorSize), erased);
}

/// How many of the operation's bytes are changed, from its first one on. Counts the operation.
std::uint32_t VirtualMemoryChip::bytesCarriedOut(Operation operation, std::uint32_t count)
{
    std::uint32_t carriedOut = count;
    const auto failing = m_failing.find(operation);
    if (failing != m_failing.end()) {
        Failing& plan = failing->second;
        // The plan lets its first operations through and then fails the next ones. With first 2
        // and count 1, only the third operation fails.
        if (plan.first > 0) {
            --plan.first;
        } else if (plan.count > 0) {
            --plan.count;
            if (plan.failure == Failure::Busy)
                m_hanging = true;
            m_flipping = plan.failure == Failure::Flip && operation == Operation::PageWrite;
            // A flipped page write still stores all its bytes and Half stores the first half; the
            // other cases store nothing.
            carriedOut = m_flipping ? count : plan.failure == Failure::Half ? count / 2 : 0;
        }
    }
    // Checked last, so planned failures are used up even while writes are being ignored.
    return m_ignoringWrites ? 0 : carriedOut;
}

Bytes VirtualMemoryChip::contents() const
{
    const std::lock_guard lock(m_mutex);
    return m_memory;
}

void VirtualMemoryChip::load(std::uint32_t address, const Bytes& bytes)
{
    const std::lock_guard lock(m_mutex);
    // This skips write enable, protection and page rules. Bytes past the end of the memory throw,
    // after those before them have been stored.
    for (const std::uint8_t value : bytes)
        m_memory.at(address++) = value;
}

void VirtualMemoryChip::setIgnoringWrites(bool ignoring)
{
    const std::lock_guard lock(m_mutex);
    m_ignoringWrites = ignoring;
}

void VirtualMemoryChip::setStuck(bool stuck)
{
    const std::lock_guard lock(m_mutex);
    m_stuck = stuck;
}

void VirtualMemoryChip::fail(Operation operation, Failure failure, std::size_t first, std::size_t count)
{
    const std::lock_guard lock(m_mutex);
    // A new plan replaces the earlier one for the same operation.
    m_failing[operation] = {failure, first, count};
}

void VirtualMemoryChip::stopFailing()
{
    const std::lock_guard lock(m_mutex);
    // A hang that has already begun is not ended by this.
    m_failing.clear();
}

std::vector<VirtualMemoryChip::PageWrite> VirtualMemoryChip::pageWrites() const
{
    const std::lock_guard lock(m_mutex);
    return m_pageWrites;
}

std::vector<std::uint32_t> VirtualMemoryChip::erasedSectors() const
{
    const std::lock_guard lock(m_mutex);
    return m_erasedSectors;
}

std::size_t VirtualMemoryChip::bytesRead() const
{
    const std::lock_guard lock(m_mutex);
    return m_bytesRead;
}

std::size_t VirtualMemoryChip::readsAt(std::uint32_t address) const
{
    const std::lock_guard lock(m_mutex);
    // The key is the wrapped start address of a read; cells that a longer read merely passes over
    // are not counted.
    const auto reads = m_readsByStart.find(address);
    return reads == m_readsByStart.end() ? 0 : reads->second;
}

void VirtualMemoryChip::clearLogs()
{
    const std::lock_guard lock(m_mutex);
    m_pageWrites.clear();
    m_erasedSectors.clear();
    m_bytesRead = 0;
    m_readsByStart.clear();
}

} // namespace VqTolm::Bench
