/*
 * Collects what a device footprint says about the instrument: its identity, maintenance counters,
 * software and boards. The constructor fills in everything at once from the repository, the stored
 * properties and the host's version data, and keeps no reference to the repository. lendTo() then
 * passes the addresses of the finished items to the configuration. The board list must not change
 * after that, since its elements are handed over by address too.
 */
#include "repository/FootprintDescription.h"

#include <hal/IHwRepository.h>
#include <hal_common/repository/HalAnchor.h>
#include <hal_common/repository/HwHardwareInventory.h>
#include <taliq/TAVProperties.h>

#include <QStringList>

#include <algorithm>

namespace VqTolm {

namespace {

// Compared as whole values, not as bit masks: a family of 0x401 matches none of them and is
// described as "Signal Generator".
constexpr std::uint32_t vectorGeneratorFamilies[] = {0x1, 0x400, 0x100000};

struct PartOnBoard
{
    const char* part;
    const char16_t* board;
};

// A new programmable part needs a row here to appear in the footprint. Both columns are matched
// against descriptor.name, because describeBoards() stores that, not the display name, as the part
// name of a board.
constexpr PartOnBoard partsOnBoards[] = {
    {"ARBCOMFPGA", u"ARBCOBO"}, {"RFFPGA", u"RFMB"}, {"COMFPGA", u"COBO"}, {"IQUPCONFPGA", u"IQUPCON20"}};

bool isProgrammablePart(const HwBoardDescriptor& descriptor)
{
    // A descriptor with either number set counts as a board.
    return descriptor.partNumber.isEmpty() && descriptor.serialNumber.isEmpty();
}

/// A part whose board is not known, or not there, is left out.
void attachPart(const HwBoardDescriptor& descriptor, std::list<HwBoardDescItem>& boards)
{
    const auto place = std::find_if(std::begin(partsOnBoards), std::end(partsOnBoards),
                                    [&](const PartOnBoard& row) { return descriptor.name == row.part; });
    if (place == std::end(partsOnBoards))
        return;
    const auto board = std::find_if(boards.begin(), boards.end(),
                                    [&](const HwBoardDescItem& item) { return item.getPartName() == place->board; });
    if (board == boards.end())
        return;

    auto part = std::make_unique<HwProgrammablePartDescItem>();
    part->setName(descriptor.name.toStdU16String());
    part->setVersion(descriptor.revision.toStdU16String());
    part->setExtraText4(descriptor.displayName.toStdU16String());
    // The list is read, extended and set again so that parts attached earlier to the same board
    // are kept. If several boards share the name, the first one gets the part.
    std::list<IHwProgrammablePartDescItem*> parts = board->getProgrammableParts();
    parts.push_back(part.release());
    board->setProgrammableParts(std::move(parts));
}

template <typename Item>
Item* newSystemSoftware(const WideText& name)
{
    auto item = std::make_unique<Item>();
    item->setName(name);
    item->setVersion(u"(unknown)");
    return item.release();
}

} // namespace

FootprintDescription::FootprintDescription(IHwRepository& repository, int operatingHours, int makeAndBreakCycles)
{
    describeDevice(repository);
    auto maintenance = std::make_unique<DevFpMaintenanceDataDescItem>();
    maintenance->setOperatingHours(operatingHours);
    maintenance->setMakeAndBreakCycles(makeAndBreakCycles);
    m_deviceData.setMaintenanceData(maintenance.release());
    describeSoftware(repository.getModelName());
    describeBoards(repository);
}

void FootprintDescription::lendTo(CMorrin& configuration)
{
    configuration.setDeviceData(&m_deviceData);
    for (HwBoardDescItem& board : m_boardItems)
        configuration.addHwItem(&board);
    configuration.setSoftwareData(&m_softwareData);
}

void FootprintDescription::describeDevice(IHwRepository& repository)
{
    const QString serialNumber = TAVProperties::getStringProperty("Hal/Misc", "DeviceSerialNumber", "000000");
    const bool isVectorGenerator = std::count(std::begin(vectorGeneratorFamilies), std::end(vectorGeneratorFamilies),
                                              repository.getDeviceFamily()) > 0;
    // The last field stands where check letters belong. Stored footprints are filed under this id.
    m_deviceData.setDeviceId(u"0000.0000K02-" + serialNumber.toStdU16String() + u"-failed");
    m_deviceData.setPartChangeIndex(u"01.00");
    m_deviceData.setType(repository.getModelName().toStdU16String());
    m_deviceData.setPartName(isVectorGenerator ? u"Vector Signal Generator" : u"Signal Generator");
    m_deviceData.setProductDate(u"2015-02-02");
}

void FootprintDescription::describeSoftware(const QString& modelName)
{
    m_softwareData.setBios(newSystemSoftware<DevFpBiosDescItem>(u"BIOS"));
    m_softwareData.setOperatingSystem(newSystemSoftware<DevFpOperatingSystemDescItem>(u"Windows"));

    const HostVersion host = hostVersion();
    // Version A, service pack B, patch C and date D give "A B C(D)".
    const QString version = host.version + " " + host.servicePack + " " + host.patchVersion + "(" + host.date + ")";
    m_firmware.setName(modelName.toStdU16String() + u" Firmware");
    m_firmware.setVersion(version.toStdU16String());
    m_firmware.setVendorName(u"Kestrom");
    m_firmware.setPartNumber(u"unknown");
    m_softwareData.addSoftware(&m_firmware);

    m_platform.setName(u"K&V TARVIK");
    m_platform.setVersion(host.platformVersion.toStdU16String());
    m_platform.setVendorName(u"Kestrom");
    m_softwareData.addSoftware(&m_platform);
}

void FootprintDescription::describeBoards(IHwRepository& repository)
{
    std::vector<HwBoardDescriptor> descriptors;
    // One vector serves all groups, so a part can be matched with a board from another group.
    for (std::uint32_t group = 0; group < InventoryGroup::count; ++group)
        repository.getBoardList(group, descriptors);

    for (const HwBoardDescriptor& descriptor : descriptors) {
        if (isProgrammablePart(descriptor))
            continue;
        const QStringList revision = descriptor.revision.split('.', Qt::SkipEmptyParts);
        // Empty pieces are dropped before counting: "01.02" gives major 1 and minor 2, and "1..2"
        // passes as well, while "3" or "1.2.3" has the wrong count and empties the list.
        if (revision.size() != 2) {
            m_boardItems.clear();
            return;
        }
        HwBoardDescItem& board = m_boardItems.emplace_back();
        // Ids start at 0 and follow the position in m_boardItems, so skipped programmable parts
        // leave no gaps.
        board.setId(static_cast<std::uint32_t>(m_boardItems.size() - 1));
        board.setName(descriptor.displayName.toStdU16String());
        board.setPartName(descriptor.name.toStdU16String());
        board.addPartNumberText(descriptor.partNumber.toStdU16String());
        // toInt() yields 0 for a serial number that is not a decimal integer or does not fit an
        // int.
        board.setSn(descriptor.serialNumber.toInt());
        board.setExtraInt1(0);
        board.setPartChangeIndexMajor(revision[0].toInt());
        board.setPartChangeIndexMinor(revision[1].toInt());
    }
    // This needs its own pass, because a part may come before its board in descriptors.
    for (const HwBoardDescriptor& descriptor : descriptors) {
        if (isProgrammablePart(descriptor))
            attachPart(descriptor, m_boardItems);
    }
}

} // namespace VqTolm
