/*
 * Keeps the inventory of boards and answers questions about the model, its limits and its
 * equipment. registerDeviceBoard() fills m_inventory, and the two hardware queries read it back
 * through getBoardList(), filtered by signal path. setModelRecognised() sets the family on which
 * the identification text and the maximum frequency depend, so both give different answers before
 * it has run.
 */
#include "repository/HwPartNumbers.h"
#include "repository/HwRepositoryImplementationPEL.h"

#include <hal_common/repository/HalAnchor.h>
#include <hal_common/repository/HalErrors.h>
#include <message/CDbDataTypeNString.h>
#include <message/CDbDataTypeString.h>
#include <pirrel/Pirrel.h>

namespace VqTolm {

namespace {

// The inventory's earlier kinds belong to other models.
constexpr std::uint32_t firstListedKind = 77;
// These bounds limit what getBoardList() asks for. registerDeviceBoard() does not test a kind
// against them.
constexpr std::uint32_t lastListedKind = 160;

constexpr std::uint32_t currentPciFpgaVersion[] = {2, 5};

// These kinds are marked present even when no part number is known for them.
bool isFpga(std::uint32_t kind)
{
    return kind == InventoryKind::interfaceFpga || kind == InventoryKind::modulationFpga ||
           kind == InventoryKind::serialIoFpga;
}

// The hardware list knows the paths A to D, the configuration text only A and B.
constexpr std::uint32_t listedPathCount = 4;
// With path 2 the hardware list therefore looks for "C", while the configuration text looks for
// "-" and finds only the common items.
constexpr std::uint32_t configuredPathCount = 2;

// Sets the order of the output and, when a single name is asked for, which group is searched
// first.
constexpr std::uint32_t groupsInListOrder[] = {InventoryGroup::common, InventoryGroup::rf, InventoryGroup::baseband};

/// From "A" on. Beyond the number of paths, a text that no item carries.
QString pathLetterOf(std::uint32_t path, std::uint32_t pathCount)
{
    return path < pathCount ? QChar('A' + path) : QChar('-');
}

/// The items of a group that serve the signal path. Those of the common group serve every path.
std::vector<HwBoardDescriptor> itemsOfPath(IHwRepository& repository, std::uint32_t group, const QString& pathLetter)
{
    std::vector<HwBoardDescriptor> items;
    repository.getBoardList(group, items);
    const auto isOnOtherPath = [&](const HwBoardDescriptor& item) {
        return group != InventoryGroup::common && item.pathLetter != pathLetter;
    };
    // remove_if() keeps the remaining items in their order, so the lists follow the inventory's
    // own order within a group.
    items.erase(std::remove_if(items.begin(), items.end(), isOnOtherPath), items.end());
    return items;
}

// Joins the fields with single spaces and leaves out an empty part number or revision, so that no
// double space arises. An item X with no part number, revision 01.00 and serial number 100 gives
// "X 01.00 100".
QString configurationEntry(const HwBoardDescriptor& item)
{
    QString entry = item.name + ' ';
    for (const QString& field : {item.partNumber, item.revision}) {
        if (!field.isEmpty())
            entry += field + ' ';
    }
    return entry + item.serialNumber;
}

} // namespace

void HwRepositoryImplementationPEL::setModelRecognised()
{
    m_family = familyPel;
    m_pathCount0 = 1;
    m_pathCount1 = 1;
}

// Every variant other than variantPel100M is reported as PEL100A.
QString HwRepositoryImplementationPEL::getModelName()
{
    return getModelVariant() == variantPel100M ? "PEL100M" : "PEL100A";
}

double HwRepositoryImplementationPEL::getMaxFrequency()
{
    return m_family == familyPel ? 4.35e10 : 2199999999.9;
}

double HwRepositoryImplementationPEL::getMinFrequency()
{
    return 1e5;
}

// Each output may be null and is then skipped, so callers can ask for just the counts they need.
void HwRepositoryImplementationPEL::getHwPathCounts(std::uint32_t* first, std::uint32_t* second, std::uint32_t* third,
                                                    std::uint32_t* fourth)
{
    const auto give = [](std::uint32_t* output, std::uint32_t count) {
        if (output)
            *output = count;
    };
    give(first, m_pathCount1);
    give(second, m_pathCount2);
    give(third, 0);
    give(fourth, 0);
}

// Only instance 0 is marked as present, and only with a known part number or as an FPGA; the
// update below runs for every instance. identity must not be null for instance 0, since its first
// value is read to find the part number.
void HwRepositoryImplementationPEL::registerDeviceBoard(std::uint32_t kind, int instance, const std::uint32_t* identity,
                                                        std::uint32_t productIndex, std::uint32_t serialNumber,
                                                        const QString& status, const QString&, bool)
{
    if (instance == 0) {
        if (const std::uint32_t partNumber = knownPartNumber(kind, identity[0]))
            m_inventory.markPresent(kind, instance, dottedPartNumber(partNumber));
        else if (isFpga(kind))
            m_inventory.markPresent(kind, instance, {});
    }
    m_inventory.update(kind, instance, identity, productIndex, serialNumber, status);

    // Must come after the update, because the version is read back from the inventory and not from
    // the arguments. A simulated device gives no recommendation.
    if (kind == InventoryKind::interfaceFpga && !s_simulation && !isPciFpgaUpToDate()) {
        Pirrel().set(HalError::pciFpgaUpdateRecommended, TavPathA);
        Pirrel().flush();
    }
}

// Both numbers must match exactly: 2 and 5 pass, while 2 and 4 do not.
bool HwRepositoryImplementationPEL::isPciFpgaUpToDate() const
{
    const auto version = m_inventory.entry(InventoryKind::interfaceFpga, 0).version;
    return version[0] == currentPciFpgaVersion[0] && version[1] == currentPciFpgaVersion[1];
}

void HwRepositoryImplementationPEL::getBoardList(std::uint32_t group, std::vector<HwBoardDescriptor>& descriptors)
{
    m_inventory.describe(group, firstListedKind, lastListedKind, descriptors);
}

// Only mode 0 gives the text; any other mode gives an empty one. The text has four parts separated
// by commas, the second being the model, for example PEL100A, or Unknown until the family is set.
CDbDataTypeString* HwRepositoryImplementationPEL::idIdentification(std::uint32_t mode)
{
    if (mode != 0)
        return new CDbDataTypeString("");
    const QString model = m_family == familyPel ? getModelName() + "," : "Unknown, ";
    return new CDbDataTypeString("Kestrom," + model + "0000.0000k00/" + m_serialNumber + "," + hostVersion().version);
}

// Path 1 lists the common items and those of path B. From path 4 on only the common items are
// left.
CDbDataTypeNString* HwRepositoryImplementationPEL::idHardwareList(std::uint32_t path)
{
    QStringList names;
    for (const std::uint32_t group : groupsInListOrder) {
        for (const HwBoardDescriptor& item : itemsOfPath(*this, group, pathLetterOf(path, listedPathCount)))
            names += item.name;
    }
    return new CDbDataTypeNString(names);
}

// mode is the index of the signal path here. An empty name lists everything; an unknown name gives
// an empty text.
CDbDataTypeString* HwRepositoryImplementationPEL::idHardwareConfiguration(const QString& name, std::uint32_t mode)
{
    QStringList entries;
    for (const std::uint32_t group : groupsInListOrder) {
        for (const HwBoardDescriptor& item : itemsOfPath(*this, group, pathLetterOf(mode, configuredPathCount))) {
            if (name.isEmpty() || item.name == name)
                entries += configurationEntry(item);
        }
        // A named item is taken from the first group that has it, with all its matches there. The
        // same name in a later group is not added.
        if (!name.isEmpty() && !entries.isEmpty())
            break;
    }
    return new CDbDataTypeString(entries.join(','));
}

} // namespace VqTolm
