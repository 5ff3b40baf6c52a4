/*
 * Decides whether two states of a device count as the same for its history. Each comparator
 * handles one element class and is stored under that class's tag; list comparators pair up the
 * items and let the rules compare each pair. The two factories fill a rule set with common
 * comparators and then add their own for maintenance data and connected devices. Comparators hold
 * no state, but the hardware one reports parents it cannot resolve to the error handler.
 */
#include <morrin/CDeviceFootprintData.h>
#include <morrin/HistoryRules.h>

#include "footprint/CDfpErrorHandler.h"

#include <optional>

namespace VqTarvik {

namespace {

// Bridges the untyped interface and a comparator for one class. Both elements must be of that
// class, since a dynamic_cast to a reference throws std::bad_cast otherwise.
template <typename Element>
class CComparatorTyped : public CComparatorBase
{
public:
    std::string getTypeName() const override { return Element::tag; }

    bool compare(const CElementNode& a, const CElementNode& b, const CComparatorRules& rules) const override
    {
        return isIdentical(dynamic_cast<const Element&>(a), dynamic_cast<const Element&>(b), rules);
    }

protected:
    virtual bool isIdentical(const Element& a, const Element& b, const CComparatorRules& rules) const = 0;
};

// True when the class has a member isSameItem whose address can be taken. An overloaded isSameItem
// would make that address ambiguous, and the key would silently be ignored.
template <typename Element, typename = void>
constexpr bool hasKey = false;
template <typename Element>
constexpr bool hasKey<Element, std::void_t<decltype(&Element::isSameItem)>> = true;

/// The elements must be the same item, where their class has a key, and agree in the given attributes.
template <typename Element, CAttribute Element::*... significant>
class CAttributeComparator : public CComparatorTyped<Element>
{
protected:
    bool isIdentical([[maybe_unused]] const Element& a, [[maybe_unused]] const Element& b,
                     const CComparatorRules&) const override
    {
        if constexpr (hasKey<Element>) {
            if (!a.isSameItem(b))
                return false;
        }
        return (matches(a.*significant, b.*significant) && ...);
    }
};

// Without attributes the fold over && is true, so the key alone decides; for a class without a
// key, any two elements are identical.
template <typename Element>
using CComparatorDefault = CAttributeComparator<Element>;
template <typename Element>
using CVersionComparator = CAttributeComparator<Element, &Element::version>;

using CDeviceDataComparator =
    CAttributeComparator<CDeviceData, &CDeviceData::deviceId, &CDeviceData::productDate, &CDeviceData::hostName,
                         &CDeviceData::aliasName, &CDeviceData::upgradePartNumber>;
using CMaintenanceDataComparator =
    CAttributeComparator<CMaintenanceData, &CMaintenanceData::operatingHours, &CMaintenanceData::makeAndBreakCycles>;
using CHardwareComparator = CAttributeComparator<CHardware, &CHardware::hardwareCode, &CHardware::connectorName>;
using CProgrammablePartComparator = CVersionComparator<CProgrammablePart>;
using CBiosComparator = CVersionComparator<CBios>;
using COperatingSystemComparator = CVersionComparator<COperatingSystem>;
using CSoftwareComparator = CVersionComparator<CSoftware>;
using CHotfixComparator = CComparatorDefault<CHotfix>;
using CQ7MaintenanceDataComparator = CComparatorDefault<CMaintenanceData>;

// Looks into the nested machine identification itself, so that part needs no rule of its own here.
class CApplicationDataComparator : public CComparatorTyped<CApplicationData>
{
    bool isIdentical(const CApplicationData& a, const CApplicationData& b, const CComparatorRules&) const override
    {
        const CMachineIdentification& machineA = a.machineIdentification;
        const CMachineIdentification& machineB = b.machineIdentification;
        return matches(machineA.hostName, machineB.hostName) && matches(machineA.aliasName, machineB.aliasName) &&
               matches(machineA.machineId, machineB.machineId) && matches(a.partNumber, b.partNumber) &&
               matches(a.version, b.version) && matches(a.type, b.type);
    }
};

/// The lists must hold the same items, in any order.
template <typename List>
class CListComparatorTyped : public CComparatorTyped<List>
{
protected:
    using Item = typename List::value_type;
    using Pairs = std::vector<std::pair<const Item*, const Item*>>;

    bool isIdentical(const List& a, const List& b, const CComparatorRules& rules) const override
    {
        // The loop below walks through b only, so without this test surplus items of a would go
        // unnoticed.
        if (a.size() != b.size())
            return false;
        std::vector<const Item*> unpaired;
        for (const Item& item : a)
            unpaired.push_back(&item);
        Pairs pairs;
        for (const Item& item : b) {
            const auto partner = std::find_if(unpaired.begin(), unpaired.end(),
                                              [&](const Item* candidate) { return item.isSameItem(*candidate); });
            if (partner == unpaired.end())
                return false;
            pairs.emplace_back(*partner, &item);
            // Each item of a serves only once: with X, Y in a and X, X in b, the second X finds no
            // partner and the lists differ.
            unpaired.erase(partner);
        }
        return comparePairs(pairs, rules);
    }

    // Called once every item has a partner; the first of a pair comes from a, the second from b.
    // Derived classes override it to check relations between items as well.
    virtual bool comparePairs(const Pairs& pairs, const CComparatorRules& rules) const
    {
        return std::all_of(pairs.begin(), pairs.end(),
                           [&](const auto& pair) { return pair.first->compare(*pair.second, rules); });
    }
};

/// Boards may be numbered differently in the two lists, but each must hang below the same board.
class CHardwareListComparator : public CListComparatorTyped<CHardwareList>
{
    using PairById = std::map<std::int32_t, std::size_t>;

    bool comparePairs(const Pairs& pairs, const CComparatorRules& rules) const override
    {
        // Map each list's own board ids to pair numbers, which are common to both lists. If board
        // 2 hangs below 1 in a, and 7 below 5 in b, with pairs 0 = (1, 5) and 1 = (2, 7), both
        // parents resolve to 0 and agree.
        PairById pairsOfA;
        PairById pairsOfB;
        for (std::size_t number = 0; number < pairs.size(); ++number) {
            const auto [a, b] = pairs[number];
            // A board without an id counts as a difference, because its children could not be
            // matched.
            if (a->id.isEmpty() || b->id.isEmpty() || !a->compare(*b, rules))
                return false;
            pairsOfA.emplace(leadingNumber(a->id.text()).value, number);
            pairsOfB.emplace(leadingNumber(b->id.text()).value, number);
        }
        // Needs a second pass, as a parent may stand after its child in the list.
        for (const auto& [a, b] : pairs) {
            if (a->parentId.isEmpty() != b->parentId.isEmpty())
                return false;
            if (a->parentId.isEmpty())
                continue;
            // Parents that resolve on neither side are reported, but are no difference.
            const std::optional<std::size_t> parentOfA = parentPair(*a, pairsOfA);
            // A parent found on one side only is a difference, since an empty optional never
            // equals a number.
            if (parentOfA != parentPair(*b, pairsOfB))
                return false;
        }
        return true;
    }

    static std::optional<std::size_t> parentPair(const CHardware& board, const PairById& pairs)
    {
        const std::int32_t parentId = leadingNumber(board.parentId.text()).value;
        if (const auto found = pairs.find(parentId); found != pairs.end())
            return found->second;
        CDfpErrorHandler::getInstance().report(CDfpError::unresolvedParent,
                                               "Inconsistent Hardware found. ParentID \"%dx\" could not be resolved",
                                               parentId);
        return std::nullopt;
    }
};

/// Every device connected now must be among the stored ones; unplugging a device is no change.
class CQ7ConnectedDeviceListComparator : public CComparatorTyped<CConnectedDeviceList>
{
    // The two sides are not interchangeable: the current list must come first. With A now and A, B
    // stored there is no change; with A, C now there is one. An empty current list always agrees.
    bool isIdentical(const CConnectedDeviceList& current, const CConnectedDeviceList& stored,
                     const CComparatorRules& rules) const override
    {
        return std::all_of(current.begin(), current.end(), [&](const CConnectedDevice& device) {
            return std::any_of(stored.begin(), stored.end(),
                               [&](const CConnectedDevice& candidate) { return device.compare(candidate, rules); });
        });
    }
};

template <typename... Comparators>
void addRules(CComparatorRules& rules)
{
    (rules.add(std::make_unique<Comparators>()), ...);
}

// Holds what both factories share. Maintenance data and connected devices are left to the
// factories, which treat them differently.
void addCommonRules(CComparatorRules& rules)
{
    addRules<CBiosComparator, COperatingSystemComparator>(rules);
    addRules<CSoftwareComparator, CListComparatorTyped<CSoftwareList>>(rules);
    addRules<CDeviceDataComparator, CApplicationDataComparator>(rules);
    addRules<CListComparatorTyped<CMaintenances>, CListComparatorTyped<CMaintenanceTasks>>(rules);
    addRules<CListComparatorTyped<CMaintenanceInfos>>(rules);
    addRules<CHardwareComparator, CHardwareListComparator>(rules);
    addRules<CProgrammablePartComparator, CListComparatorTyped<CProgrammableParts>>(rules);
    addRules<CComparatorDefault<CService>, CListComparatorTyped<CServices>>(rules);
    addRules<CComparatorDefault<CProduct>, CListComparatorTyped<CProductList>>(rules);
}

} // namespace

void CDefaultHistoryComparatorRulesFactory::fillRules(CComparatorRules& rules) const
{
    // The common rules come first, so a later rule for the same tag would replace a common one.
    addCommonRules(rules);
    addRules<CMaintenanceDataComparator, CListComparatorTyped<CConnectedDeviceList>>(rules);
    addRules<CHotfixComparator, CListComparatorTyped<CHotfixList>>(rules);
}

} // namespace VqTarvik

void VqTolm::CQ7HistoryComparatorRulesFactory::fillRules(VqTarvik::CComparatorRules& rules) const
{
    using namespace VqTarvik;
    addCommonRules(rules);
    // Maintenance data is compared here without naming operating hours or make-and-break cycles,
    // and connected devices may disappear without counting as a change. No rules for hotfixes are
    // added.
    addRules<CQ7MaintenanceDataComparator, CQ7ConnectedDeviceListComparator>(rules);
}
