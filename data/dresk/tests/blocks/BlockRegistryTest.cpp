/*
 * Checks the dispatch from a block's 16 bit id to the class that prints it or converts its byte
 * order. The tests build images from a fill byte with the id in the first two bytes, so the id
 * alone decides the class while length and fill decide what its fields can read. Most of them
 * first ask printableIds for the ids the registry prints and then run over that list. A list of
 * runs kept here says which of the known ids must also be convertible.
 */
#include "BlockTesting.h"
#include "registry/BlockClasses.h"

#include <dresk/HwDatablockOldStyleInterpreter.h>
#include <testing/OutputAllowance.h>

#include <iomanip>

namespace VqTolm::Testing {
namespace {

using testing::HasSubstr;
using Registry = HwDatablockOldStyleInterpreter;

// The fill goes in first and the id over its first two bytes, so length must be at least 2. With a
// fill of 1, a later 32 bit field reads 0x01010101, which is 16843009. The header's size word is
// fill too and need not match the length.
HwDatablock blockOf(int id, std::size_t length, std::uint8_t fill)
{
    Bytes image(length, fill);
    writeField(image, 0, static_cast<std::uint16_t>(id));
    HwDatablock block(true);
    load(block, image);
    return block;
}

std::string printed(Registry& registry, const HwDatablock& block)
{
    std::ostringstream stream;
    registry.printHwDatablockOldStyleInfo(&block, stream);
    return stream.str();
}

// Tries each id that fits the 16 bit field, on an image that is just a zeroed header. A stream
// without a buffer discards its output, so what counts is the returned bool. The ids come back in
// ascending order.
std::vector<int> printableIds(Registry& registry)
{
    std::vector<int> ids;
    std::ostream nowhere(nullptr);
    for (int id = 0; id <= 65535; ++id) {
        const HwDatablock block = blockOf(id, 8, 0);
        if (registry.printHwDatablockOldStyleInfo(&block, nowhere))
            ids.push_back(id);
    }
    return ids;
}

// Both ends of a run belong to it, so 10 is converted and 11 is not. The answer holds for ids that
// have a class: 15863 lies within the last run, yet the conversion test expects it to be refused.
bool isConverted(int id)
{
    const std::pair<int, int> runs[] = {{2, 10},    {100, 100},     {110, 110},     {120, 120},    {200, 209},
                                        {300, 300}, {11310, 11313}, {12000, 12001}, {15690, 16003}};
    return std::any_of(std::begin(runs), std::end(runs),
                       [id](auto run) { return id >= run.first && id <= run.second; });
}

TEST(BlockRegistryTest, PrintsEachKnownIdAsItsClass)
{
    Registry registry;
    // Adding a class to the registry or taking one out changes this count, as does widening a run
    // of ids.
    EXPECT_EQ(printableIds(registry).size(), 282U);

    const std::pair<int, const char*> names[] = {{5, "IDENT_5\n"},
                                                 {299, "Servicedaten"},
                                                 {10000, "SSYN_OCXO_REF_CAL_VALUE\n"},
                                                 {10314, "IQOP3_RFM_CALIB_DATA\n"},
                                                 {10504, "STREAM_AUX_IDENT\n"},
                                                 {11304, "PEL_MWIF_SATT_COUNTER\n"},
                                                 {11307, "SATT_TEMP_OFFSET\n"},
                                                 {12233, "PATH_D_RF_RESPONSE_LP_AMP\n"},
                                                 {12312, "HOB_FREQCNTR_TCXO_REF_CAL_VALUE\n"},
                                                 {14801, "IQ_INPUT_A\n"},
                                                 {15690, "STEREOCODER_CO\n"},
                                                 {16003, "RFBO_EXT_CAL_VEC_USER_DATA\n"}};
    for (const auto& [id, name] : names)
        EXPECT_THAT(printed(registry, blockOf(id, 8, 0)), HasSubstr(name));

    for (const int id : {0, 11, 12010, 15600, 15853})
        EXPECT_EQ(printed(registry, blockOf(id, 8, 0)), "");
    std::ostringstream stream;
    EXPECT_FALSE(registry.printHwDatablockOldStyleInfo(nullptr, stream));

    // The serial number is the four bytes after the 8 byte header. A length of 12 just holds it
    // and gives 0x01010101, while a length of 8 leaves it outside the image, where it must read as
    // 0.
    EXPECT_THAT(printed(registry, blockOf(12000, 12, 1)), HasSubstr("SN:              16843009\n"));
    EXPECT_THAT(printed(registry, blockOf(12000, 8, 1)), HasSubstr("SN:              0\n"));
}

TEST(BlockRegistryTest, NoDumpDependsOnOrChangesTheFormattingOfTheStream)
{
    Registry registry;
    for (const int id : printableIds(registry)) {
        const HwDatablock block = blockOf(id, 10, 0x0B);
        std::ostringstream stream;
        // Each setting would show if the dump let it in or reset it. The fill 0x0B turns a count
        // into 2827 in decimal but b0b in hexadecimal, 16.03125 needs all 7 digits of precision,
        // and 255 in a width of 3 becomes _ff.
        stream << std::hex << std::setprecision(7) << std::setfill('_');
        registry.printHwDatablockOldStyleInfo(&block, stream);
        stream << 16.03125 << std::setw(3) << 255;
        EXPECT_TRUE(stream.str() == printed(registry, block) + "16.03125_ff") << id;
    }
}

TEST(BlockRegistryTest, FilesEachClassUnderItsOwnId)
{
    int previousId = 0;
    for (const BlockClass& blockClass : oldStyleBlockClasses()) {
        // A run must start after the last id of the one before it, which keeps the list ascending
        // and puts no id into two runs.
        EXPECT_GT(blockClass.firstId, previousId);
        previousId = blockClass.lastId;
        // These two classes know only the first id of their run.
        const bool hasOneId = blockClass.firstId == 2 || blockClass.firstId == 10303;
        // The second argument of create is the position within the run, 0 for its first id. For
        // the two exceptions, the block keeps the first id whatever the position.
        for (int id = blockClass.firstId; id <= blockClass.lastId; ++id)
            EXPECT_EQ(static_cast<int>(blockClass.create(id, id - blockClass.firstId)->getId()),
                      hasOneId ? blockClass.firstId : id);
    }
}

/// Erased memory has the largest counts there are. The ids are split so that the parts run side by side.
class ErasedImageTest : public testing::TestWithParam<std::size_t>
{
public:
    static constexpr std::size_t parts = 4;
};

TEST_P(ErasedImageTest, PrintsABoundedText)
{
    Registry registry;
    const std::vector<int> ids = printableIds(registry);
    // Each part starts at its own number and steps by the number of parts, so together they visit
    // each id once. With 282 ids, parts 0 and 1 take 71 each and parts 2 and 3 take 70.
    for (std::size_t i = GetParam(); i < ids.size(); i += parts) {
        // A header alone leaves every field outside the image.
        EXPECT_FALSE(printed(registry, blockOf(ids[i], 8, 0xFF)).empty()) << ids[i];
        EXPECT_LT(printed(registry, blockOf(ids[i], 65534, 0xFF)).size(), 5'000'000U) << ids[i];

        // A few bytes keep to their allowance, and a text that stops there says so in its last line. The last block
        // of the mainboard's paths would print 1.9 MB.
        constexpr std::size_t length = 12;
        const std::string stop = '\n' + budgetStop(length) + '\n';
        const std::string text = printed(registry, blockOf(ids[i], length, 0xFF));
        EXPECT_LE(text.size(), pageAllowance(length)) << ids[i];
        // Naming 12273 makes the check run for a block known to exceed its allowance, even if the
        // marker were absent from its text.
        if (ids[i] == 12273 || text.find("# Stopped") != std::string::npos) {
            // The min keeps the start position from wrapping below zero when the text is shorter
            // than the stop line, so such a text fails the comparison instead of throwing.
            EXPECT_EQ(text.substr(text.size() - std::min(stop.size(), text.size())), stop) << ids[i];
        }
    }
}

// Range leaves out its end, so the parameters are 0 to 3. They must match the step of the loop
// above, which is why both use the same constant.
INSTANTIATE_TEST_SUITE_P(BlockRegistry, ErasedImageTest, testing::Range<std::size_t>(0, ErasedImageTest::parts));

TEST(BlockRegistryTest, ConvertsImagesOfAnyLengthWithoutLeavingThem)
{
    Registry registry;
    std::vector<int> ids = printableIds(registry);
    // 15853 prints nothing, so the list of printable ids lacks it, but it lies in a converted run
    // and has to be added by hand.
    ids.insert(ids.end(), {15853, 15862});
    for (const int id : ids) {
        // The lengths stand for an id alone, a bare header, an odd length that cuts a word in
        // half, and the largest even length a 16 bit size can express.
        for (const std::size_t length : {2, 8, 21, 65534}) {
            HwDatablock block = blockOf(id, length, 0xFF);
            const Bytes before = block.getImage();
            ASSERT_EQ(Registry::swapHwDatablock(HwEDataFormatTyp::Ppc, id, &block), isConverted(id)) << id;
            EXPECT_EQ(block.getDataFormatTyp() == HwEDataFormatTyp::Ppc, isConverted(id)) << id;

            // Bytes of 0xFF look the same after a swap, so any other difference is a stray write.
            // From id 200 on, the id must stay as it was and the word at offset 6, the header's
            // alignment, becomes 0 in a converted block. For lower ids, just the length is
            // compared.
            Bytes expected = before;
            if (id >= 200 && isConverted(id))
                writeField<std::uint16_t>(expected, 6, 0);
            EXPECT_EQ(block.getImageLength(), length) << id;
            if (id >= 200) {
                EXPECT_TRUE(block.getImage() == expected) << id << " with " << length;
            }
            EXPECT_EQ(Registry::swapHwDatablock(HwEDataFormatTyp::Intel, id, &block), isConverted(id)) << id;
        }
    }
    HwDatablock unknown = blockOf(15863, 8, 0);
    EXPECT_FALSE(Registry::swapHwDatablock(HwEDataFormatTyp::Ppc, 15863, &unknown));
    EXPECT_FALSE(Registry::swapHwDatablock(HwEDataFormatTyp::Ppc, 2, nullptr));
}

} // namespace
} // namespace VqTolm::Testing
