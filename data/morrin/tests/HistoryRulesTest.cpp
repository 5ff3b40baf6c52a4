/*
 * Checks which changes make two device footprints differ under the default history rules and under
 * those of one device family. The tests parse the sample text or build small board lists, alter
 * one thing and compare the result with the stored object through two instances of one template.
 * Parents that cannot be resolved are reported as errors, so the tests that count them open a
 * context of their own first.
 */
#include "FootprintTesting.h"

#include "footprint/CDfpErrorHandler.h"

#include <morrin/HistoryRules.h>
#include <morrin/LastError.h>

using namespace VqTarvik;
using namespace VqTolm::Testing;

namespace {

// The order of the arguments matters: the family rules ignore a connected device that is missing
// from the current side, but not one that is missing from the stored side.
template <typename Factory>
bool differs(const CElementNode& current, const CElementNode& stored)
{
    CComparatorRules rules;
    Factory().fillRules(rules);
    return !current.compare(stored, rules);
}

constexpr auto differsByDefault = differs<CDefaultHistoryComparatorRulesFactory>;
constexpr auto differsForFamily = differs<VqTolm::CQ7HistoryComparatorRulesFactory>;

struct SBoard
{
    const char* sn;
    const char* id;
    const char* parentId;
};

// Attributes that a row does not name stay empty on both sides, so a difference comes from these
// three.
CHardwareList boards(std::initializer_list<SBoard> rows)
{
    CHardwareList list;
    for (const SBoard& row : rows) {
        CHardware& board = list.emplace_back();
        board.sn.setValue(row.sn);
        board.id.setValue(row.id);
        board.parentId.setValue(row.parentId);
    }
    return list;
}

} // namespace

TEST(HistoryRules, OnlyTheChosenValuesCount)
{
    const CDeviceFootprint stored = parsed(fullFootprint);
    // Each text ends inside the value that is changed.
    const auto expectEach = [&](bool byDefault, bool forFamily, std::initializer_list<std::string> places) {
        for (const std::string& place : places) {
            // The 9 lengthens the value, so Ada becomes Ada9 and 120 operating hours become 1209.
            const CDeviceFootprint current = parsed(replaced(fullFootprint, place, place + '9'));
            EXPECT_EQ(differsByDefault(current, stored), byDefault) << place;
            EXPECT_EQ(differsForFamily(current, stored), forFamily) << place;
        }
    };
    expectEach(true, true, {"P-S-C", "2015-02-02", "up1", "host1", "alias1", "Ada", "2018-01-01", "\"fan", "\"filter"});
    expectEach(true, true, {"serviceCode=\"17", "1234.5678.02", "100001", "hardwareCode=\"4", "X1", "\"5.1"});
    expectEach(true, true, {"1111.2222.00", "9999.0000.01", "\"b1", "\"bp", "\"o1", "\"f1", "Plugin", "\"p1"});
    expectEach(true, true, {"\"ap", "\"a1", "tool", "\"m1", "host2", "alias2", "Q-R-D", "2014-04-04"});
    expectEach(true, false, {"operatingHours=\"120", "Cycles=\"33", "H1", "2018-02-02", "03.02"});
    expectEach(false, false, {"09:05:00", "Generator", "final", "\"ok", "clean", "2017-03-07", "warm", "192.0.2.1"});
    expectEach(false, false, {"ramSize=\"8", "03.07", "2016-11-24", "Module", "RFFPGA", "note", "Option", "disk"});
    expectEach(false, false, {"BIOS", "Firmware", "active", "\"s1", "boxNumber=\"2"});
}

TEST(HistoryRules, TheFamilyIgnoresDevicesThatAreGone)
{
    const CDeviceFootprint withDevice = parsed(fullFootprint);
    CDeviceFootprint without = withDevice;
    without.connectedDeviceList.clear();
    EXPECT_FALSE(differsForFamily(without, withDevice));
    EXPECT_TRUE(differsForFamily(withDevice, without));
    EXPECT_TRUE(differsByDefault(without, withDevice));
}

TEST(HistoryRules, BoardsArePairedInAnyOrderAndKeepTheirParents)
{
    const CHardwareList stored = boards({{"a", "1", ""}, {"b", "2", "1"}, {"c", "3", "1"}});
    // Ids may be renumbered: 7 leads to board a here as 1 does in the stored list, so b and c keep
    // their parent.
    EXPECT_FALSE(differsByDefault(boards({{"c", "1", "7"}, {"b", "2", "7"}, {"a", "7", ""}}), stored));
    EXPECT_TRUE(differsByDefault(boards({{"a", "1", ""}, {"b", "2", "1"}, {"c", "3", "2"}}), stored));
    EXPECT_TRUE(differsByDefault(boards({{"a", "1", ""}, {"b", "2", "1"}, {"c", "3", ""}}), stored));
    // An equal number of boards is not enough: b stands here twice and c is missing.
    EXPECT_TRUE(differsByDefault(boards({{"a", "1", ""}, {"b", "2", "1"}, {"b", "3", "1"}}), stored));
    EXPECT_TRUE(differsByDefault(boards({{"a", "1", ""}, {"b", "2", "1"}}), stored));
    // Without an id, a board does not match even its exact copy.
    EXPECT_TRUE(differsByDefault(boards({{"a", "", ""}}), boards({{"a", "", ""}})));

    const CDfpErrorContext context;
    // Two unresolved parents, 8 and 9, count as equal, while below a resolved one differs from an
    // unresolved one. The three failed lookups, 8, 9 and 9, share one record with a count of 3.
    EXPECT_FALSE(differsByDefault(boards({{"a", "1", "8"}}), boards({{"a", "1", "9"}})));
    EXPECT_TRUE(differsByDefault(boards({{"a", "1", "1"}}), boards({{"a", "1", "9"}})));
    ASSERT_EQ(context.errors().size(), 1u);
    EXPECT_EQ(context.errors()[0].message, "Inconsistent Hardware found. ParentID \"8x\" could not be resolved");
    EXPECT_EQ(context.errors()[0].count, 3u);
}

TEST(HistoryRules, ASaverOfTheErrorsForgetsWhatWasReportedOutsideAContext)
{
    const auto reportUnresolvedParent = [] { differsByDefault(boards({{"a", "1", "8"}}), boards({{"a", "1", "9"}})); };
    const std::string lastError = getLastError();
    {
        // The inner block ends the saver before the checks, which restores the last error and
        // drops the report made inside.
        const MorrinTestSaver saver;
        reportUnresolvedParent();
        setLastError("during");
    }
    EXPECT_EQ(getLastError(), lastError);
    const CDfpErrorContext context;
    reportUnresolvedParent();
    ASSERT_EQ(context.errors().size(), 1u);
    EXPECT_EQ(context.errors()[0].code, CDfpError::unresolvedParent);
}
