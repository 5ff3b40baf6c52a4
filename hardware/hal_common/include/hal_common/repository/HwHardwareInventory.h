#pragma once

#include <hal/HwBoardRecord.h>

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace VqTolm {

/// The kinds of the inventory that this product registers or treats specially.
namespace InventoryKind {

constexpr std::uint32_t rfModule = 7;
constexpr std::uint32_t frontModule = 55;
constexpr std::uint32_t interfaceBoard = 77;
constexpr std::uint32_t interfaceFpga = 78;
constexpr std::uint32_t alcDdsUnit = 79;
constexpr std::uint32_t modulationFpga = 80;
constexpr std::uint32_t frequencySynthesis = 81;
constexpr std::uint32_t serialIoFpga = 82;
constexpr std::uint32_t microwaveInterface = 83;
constexpr std::uint32_t downConverter = 84;
constexpr std::uint32_t referenceOscillator = 85;
constexpr std::uint32_t modulationBoard = 86;
constexpr std::uint32_t microwaveOscillator = 87;
constexpr std::uint32_t dmaModule = 88;
constexpr std::uint32_t detector = 89;
constexpr std::uint32_t filterBank = 90;
constexpr std::uint32_t powerAmplifier = 91;
constexpr std::uint32_t esm = 92;
constexpr std::uint32_t attenuator22 = 93;
constexpr std::uint32_t attenuator44 = 94;
constexpr std::uint32_t doubler = 95;
constexpr std::uint32_t rfSwitch = 96;
constexpr std::uint32_t upconverter22 = 97;
constexpr std::uint32_t upconverter44 = 98;
constexpr std::uint32_t pulseModulator = 99;
constexpr std::uint32_t multiplier = 150;

} // namespace InventoryKind

/// The lists into which the inventory is divided.
namespace InventoryGroup {

constexpr std::uint32_t rf = 0;
constexpr std::uint32_t baseband = 1;
constexpr std::uint32_t common = 2; ///< Belongs to no signal path.
constexpr std::uint32_t count = 4;

} // namespace InventoryGroup

/// For an item that has no product index or no serial number.
constexpr auto noInventoryNumber = static_cast<std::uint32_t>(-1);

/// What was found of one board, FPGA or firmware item.
struct HwHardwareListEntry
{
    QString partNumber;
    std::int32_t productIndex = -1; ///< -1 for none.
    std::array<std::uint32_t, 3> version{};
    std::int32_t serialNumber = -1; ///< -1 for none.
    QString status = "None";
};

/// The items of the instrument, by kind and instance. The multiplier registers from its own thread, hence the lock.
class HwHardwareInventory
{
public:
    void markPresent(std::uint32_t kind, int instance, const QString& partNumber);
    /// Does nothing for an item that is not present. `identity` points to three numbers.
    void update(std::uint32_t kind, int instance, const std::uint32_t* identity, std::uint32_t productIndex,
                std::uint32_t serialNumber, const QString& status);

    /// An item that is not present has the initial values.
    HwHardwareListEntry entry(std::uint32_t kind, int instance) const;

    /// Appends the present items of a group among the given kinds, by instance first and then by kind.
    void describe(std::uint32_t group, std::uint32_t firstKind, std::uint32_t lastKind,
                  std::vector<HwBoardDescriptor>& descriptors) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<int, std::uint32_t>, HwHardwareListEntry> m_present; ///< By instance, then by kind.
};

} // namespace VqTolm
