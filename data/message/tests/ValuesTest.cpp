#include <message/CDbDataTypes.h>

#include <testing/Printing.h>

#include <gtest/gtest.h>

namespace VqTolm {
namespace {

using Owned = std::unique_ptr<CDbAllType>;

/// An array whose elements stand for the digits.
template <typename Array>
Array make(const std::string& digits)
{
    using Element = typename Array::Element;
    std::vector<Element> elements;
    for (const char character : digits) {
        const int digit = character - '0';
        if constexpr (std::is_arithmetic_v<Element>)
            elements.push_back(static_cast<Element>(digit));
        else if constexpr (std::is_same_v<Element, QString>)
            elements.push_back(QString::number(digit));
        else if constexpr (std::is_base_of_v<CDbAllType, Element>)
            elements.push_back(make<Element>({character}));
        else {
            elements.emplace_back();
            elements.back().first = digit;
        }
    }
    return Array(static_cast<int>(elements.size()), elements.data());
}

template <typename Array>
class Arrays : public testing::Test
{};

// One of each element shape; the others differ from these in their type alone.
using ArrayKinds =
    testing::Types<CDbDataTypeNByte, CDbDataTypeNDbl, CDbDataTypeNString, CDbDataTypeNIntDblDbl, CDbDataTypeNNInt>;
TYPED_TEST_SUITE(Arrays, ArrayKinds, );

TYPED_TEST(Arrays, CopyAndCompareWindows)
{
    const auto of = make<TypeParam>;
    const TypeParam array = of("12345");
    EXPECT_TRUE(*Owned(array.getDataCopy(0, -1)) == array);
    EXPECT_TRUE(*Owned(array.getDataCopy(2, 3)) == of("345"));
    for (const auto& [start, count] : {std::pair{2, 4}, {5, -1}, {-1, 2}, {0, 0}, {1, INT_MAX}})
        EXPECT_FALSE(Owned(array.getDataCopy(start, count))) << start << ' ' << count;

    EXPECT_TRUE(of("") == of(""));
    EXPECT_TRUE(array != make<CDbDataTypeNLong>("12345"));
    EXPECT_TRUE(array.compare(of("45"), 3, -1) && array.compare(of("49"), 3, 1));
    EXPECT_FALSE(array.compare(of("45"), 4, -1) || array.compare(of("12"), -1, -1) || array.compare(of("4"), 3, 2));

    int error = -1;
    EXPECT_TRUE(TypeParam::isEqual(2, of("45").begin(), 5, array.begin(), 3, &error));
    EXPECT_FALSE(TypeParam::isEqual(2, of("44").begin(), 5, array.begin(), 3, &error));
    EXPECT_EQ(error, TypeParam::dataDataType == IdEDataType::NByte ? 0 : -1);
    EXPECT_FALSE(TypeParam::isEqual(3, of("456").begin(), 5, array.begin(), 3, &error));
    EXPECT_EQ(error, 3);
    EXPECT_FALSE(TypeParam::isEqual(2, nullptr, 5, array.begin(), 3, &error));
    EXPECT_EQ(error, 7);

    typename TypeParam::Element target[6];
    int length = 4;
    EXPECT_EQ(array.copyData(&length, target), 1);
    length = 6;
    EXPECT_EQ(array.copyData(&length, target), 0);
    EXPECT_TRUE(TypeParam(length, target) == array);
}

TYPED_TEST(Arrays, SpliceReplaceAndChangeOwner)
{
    const auto of = make<TypeParam>;
    const std::tuple<int, int, int, const char*> splices[] = {
        {3, -1, 0, "12378"}, {4, -1, 1, "123"}, {-5, 1, 0, "723"}, {2, 3, 1, "123"}, {2, 0, 1, "123"}};
    for (const auto& [start, count, result, expected] : splices) {
        TypeParam array = of("123");
        EXPECT_EQ(array.replace(of("78"), start, count), result);
        EXPECT_TRUE(array == of(expected)) << expected;
    }

    TypeParam array = of("123");
    EXPECT_EQ(array.replace(array, 0, 1) + array.replace(3, 0, of("9")) + array.setData(nullptr), 3);
    EXPECT_EQ(array.replace(2, 0, of("9")) + array.replace(1, 0, of("56")), 0);
    EXPECT_TRUE(array == of("169"));

    TypeParam out = of("5");
    array.valSwap(of("77"), out);
    EXPECT_TRUE(array == of("77") && out == of("169"));
    int count = 0;
    auto* taken = out.takeVal(&count);
    array.giveVal(count - 1, taken);
    array.setVal(1, array.begin() + 1);
    EXPECT_TRUE(array == of("6") && out == of(""));
}

TEST(Arrays, WhatOnlySomeKindsDo)
{
    const auto bytes = make<CDbDataTypeNByte>;
    EXPECT_TRUE((bytes("73") & bytes("56")) == bytes("52") && (bytes("12") | bytes("4")) == bytes("12"));
    EXPECT_EQ((~CDbDataTypeNByte(1)).getValNByte(0), 0xFF);
    EXPECT_TRUE(bytes("12") < bytes("120") && bytes("2") > bytes("199") && !(bytes("") < bytes("")));
    EXPECT_TRUE(CDbDataTypeNShort(std::vector<unsigned short>{0xFFFF}) < make<CDbDataTypeNShort>("1"));

    CDbDataTypeNDbl numbers(2, 1.0);
    numbers.resize(4, 0.0);
    numbers.resize(3, 9.0);
    numbers.giveValNDbl(new CDbDataTypeNumber(5), 0);
    EXPECT_TRUE(numbers == make<CDbDataTypeNDbl>("510"));
    numbers.setValNDbl(1, std::nan(""));
    EXPECT_TRUE(numbers != CDbDataTypeNDbl(numbers));

    CDbDataTypeNString texts(QStringList{"abc", "d"});
    EXPECT_EQ(texts.replace(0, 1, CDbDataTypeNString(QStringList{"x"})), 0);
    EXPECT_EQ(texts.replace(0, -1, texts) + texts.replace(0, 3, texts), 2);
    QStringList list{"1", "2", "3"};
    texts.getValNStringQ(list);
    EXPECT_EQ(list.join(' '), "axc d 3");

    const SDbNIntDblDblDbl records[] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    CDbDataTypeNIntDblDblDbl tuples(1, records);
    EXPECT_EQ(tuples.replace(0, 3, CDbDataTypeNIntDblDblDbl(1, records + 1)), 0);
    EXPECT_EQ(tuples.replace(0, 4, tuples), 1);
    EXPECT_TRUE(*tuples.getValNIntDblDblDbl(0) == (SDbNIntDblDblDbl{1, 2, 3, 8}));

    CDbDataTypeNNDbl matrix(2, 3, 1.0);
    EXPECT_EQ(matrix.replace(1, 2, CDbDataTypeNDbl(1, 9.0)), 0);
    EXPECT_EQ(matrix.getValNNDbl(1, 2) + matrix.getValNNDbl(2, 0), 9.0);

    auto rows = make<CDbDataTypeNNInt>("123");
    EXPECT_EQ(rows.replace(1, 0, make<CDbDataTypeNInt>("9")), 1);
    rows.erase(1);
    rows.erase(5);
    rows.push_back(*rows.at(0));
    rows.giveValNNInt(new CDbDataTypeNInt(1, 7), 1);
    EXPECT_TRUE(rows == make<CDbDataTypeNNInt>("171"));
}

TEST(Scalars, KeepToTheirKind)
{
    CDbDataTypeNumber number(1.26);
    CDbDataTypeNumbInt integer(3);
    CDbDataTypeSelect selection(3);
    EXPECT_TRUE(number.isEqualRound(1.34, 0.1));
    EXPECT_FALSE(number.isEqualRound(1.24, 0.1) || number.isEqualRound(number, 0));
    EXPECT_TRUE(integer != selection && CDbDataTypeEvent() == CDbDataTypeEvent() && CDbDataTypeEvent() != number);
    EXPECT_EQ(number.setData(&selection), 0);
    EXPECT_EQ(integer.setData(&selection), 1);
    EXPECT_EQ(selection.replace(0, 0, CDbDataTypeNumbInt(9)), 0);
    EXPECT_TRUE(number.isEqual(1.26) && selection.isEqual(3));
    EXPECT_FALSE(Owned(integer.copyData(selection)));
}

TEST(Strings, NoTextIsNotTheEmptyText)
{
    const CDbDataTypeString none;
    CDbDataTypeString text("hello");
    EXPECT_TRUE(none != none && none != CDbDataTypeString("") && !(none < text));
    text = none;
    char buffer[6];
    text.getValString(6, buffer);
    EXPECT_STREQ(buffer, "hello");
    text.getValString(5, buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(text.setData(&none), 0);
    EXPECT_TRUE(text == CDbDataTypeString(""));
    delete text.takeValStringQ();
    EXPECT_EQ(text.replace(0, 0, CDbDataTypeString("x")), 1);
}

CDbDataTypeNBit bits(const std::string& text)
{
    CDbDataTypeNBit value(static_cast<int>(text.size()), -1);
    for (int index = 0; index < value.getLen(); ++index) {
        if (text[index] == '1')
            value.raiseValNBit(index);
    }
    return value;
}

TEST(Bits, ShiftCombineAndKeepTheirTailClear)
{
    int count = 0;
    EXPECT_EQ(*(~bits("100")).getValNBit(&count), 0x60000000u);
    EXPECT_EQ(CDbDataTypeNBit(40, 40).getLen(), 0);
    EXPECT_TRUE((bits("101") >> 2) == bits("00101") && (bits("101") << 1) == bits("01") &&
                (bits("101") << 3) == bits("101"));
    EXPECT_TRUE((bits("110") & bits("011")) == bits("010") && (bits("110") | bits("0011")) == bits("110"));
    EXPECT_TRUE(bits("01") < bits("1") && bits("10") < bits("100") && bits("") < bits("0"));

    const std::string pattern = "1101001110001011110010100001111011010011100010111100101000011110110101";
    CDbDataTypeNBit value = bits(pattern);
    EXPECT_TRUE(value.compare(bits(pattern.substr(33, 36)), 33, -1) &&
                !value.compare(bits(pattern.substr(33, 36)), 32, -1));
    EXPECT_TRUE(*Owned(value.getDataCopy(31, 35)) == bits(pattern.substr(31, 35)));
    value.setFormat(CDbDataTypeNBit::IdENBitForm{2});
    EXPECT_TRUE((value <<= 40) == bits(pattern.substr(40)));
    EXPECT_EQ(int(value.getFormat()) - int((value >> 1).getFormat()), 2);

    value = bits("1111");
    value.truncate(2);
    value.raiseValNBit(bits("0011"));
    value.reserve(34);
    EXPECT_EQ(value.replace(bits("101"), 33, -1), 0);
    EXPECT_TRUE(value == bits("11" + std::string(31, '0') + "101"));
    EXPECT_EQ(value.capacity(), 64);
}

} // namespace
} // namespace VqTolm
