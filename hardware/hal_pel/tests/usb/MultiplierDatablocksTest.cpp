/*
 * Reads a connected multiplier's datablocks by name through the layer, compares them with the
 * complete EEPROM, dumps them to a text file, and checks what a read gives after removal.
 */
#include "LinkFixture.h"

#include <dresk/DatablockTypes.h>
#include <message/CDbNumberArrays.h>

#include <QDir>

namespace VqTolm {
namespace {

using namespace Testing;
using MultiplierDatablocks = LinkFixture;
using testing::HasSubstr;

// Takes ownership of the returned value and copies its bytes out.
Bytes readFromMultiplier(IHwRepository& repository, const QString& blockName)
{
    const std::unique_ptr<CDbDataTypeNByte> value(repository.idCatalogBlockId("ORV", blockName, 0));
    return {value->begin(), value->end()};
}

TEST_F(MultiplierDatablocks, AreListedAndDumpedWhileItIsConnected)
{
    registerCallback();
    plug();

    const Bytes all = readFromMultiplier(repository(), "COMPLETE_EEPROM");
    std::vector<int> ids;
    for (std::size_t offset = 0; offset < all.size();) {
        const auto header = readField<HwSDatablockHeader>(all, offset);
        // A size of 0, as in the end marker FF FF 00 00, ends the walk; without this stop the
        // offset would no longer advance.
        if (header.size == 0)
            break;
        ids.push_back(header.id);
        EXPECT_EQ(readFromMultiplier(repository(), QString("USER_%1").arg(header.id)),
                  Bytes(all.data() + offset, all.data() + offset + header.size));
        offset += header.size;
    }
    EXPECT_THAT(ids, testing::IsSupersetOf({2, 20033, 20055}));

    repository().dumpEepromData();
    const QDir dumps(TAVProperties::getSystemRwPath() + "/Lists/EepromData/EepromDataPathA");
    EXPECT_EQ(dumps.entryList(QDir::Files), QStringList{"ORV_MULTIPLIER.txt"});
    EXPECT_THAT(readFile(dumps.filePath("ORV_MULTIPLIER.txt")).toStdString(), HasSubstr("ORV_CONFIG"));

    unplug();
    // A single zero byte stands in for the block, so the error text is what tells the absence from
    // data.
    EXPECT_EQ(readFromMultiplier(repository(), "BLOCK_IDENT"), Bytes{0});
    EXPECT_THAT(takeErrors(), HasSubstr("isn't installed"));
}

} // namespace
} // namespace VqTolm
