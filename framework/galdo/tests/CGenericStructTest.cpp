#include <galdo/CGenericStruct.h>
#include <testing/Printing.h>

#include <gtest/gtest.h>

using VqTolm::CGenericStruct;

TEST(CGenericStruct, WritesXmlThatReadsBackWithItsTypes)
{
    CGenericStruct table(0);
    table.getVector() = {{{"name", "<µ&'>"}, {"gain", 3}}, {}, {{"level", -1.5}}};
    const QString xml = table.toString();
    EXPECT_EQ(xml, R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<Vector>
  <Attribute size="3"></Attribute>
  <StructItem>
    <Attribute name="gain" value="3" type="int"></Attribute>
    <Attribute name="name" value="&lt;µ&amp;&apos;&gt;" type="QString"></Attribute>
  </StructItem>
  <StructItem>
  </StructItem>
  <StructItem>
    <Attribute name="level" value="-1.5" type="double"></Attribute>
  </StructItem>
</Vector>
)");
    CGenericStruct copy;
    copy.toVector(xml);
    EXPECT_EQ(copy.toString(), xml);
}

TEST(CGenericStruct, TakesWhatItCanFromDamagedXml)
{
    const QString field = "<Attribute name=' n ' value=' v ' type='Unheard'/>";
    const QString item = "<StructItem>" + field + "</StructItem>";
    const struct
    {
        QString content;
        std::size_t size;
        QString catalog;
    } cases[] = {
        {"<Attribute size='1'/>" + item + item + item + "</Vector>", 3, "v;v;v"},
        {"<Attribute size='0'/>" + field + "</Vector>", 0, ""},
        {"<Attribute size='many'/><Attribute size='99999999999'/>" + item + "<Struct", 2, "v"},
        {"<StructItem><Attribute name='n' value='v'/><Attribute name='n' type='int'/></StructItem></Vector>", 2, ""},
    };
    for (const auto& row : cases) {
        CGenericStruct table(2);
        table.getVector()[1]["n"] = "old";
        table.toVector("<Vector>" + row.content);
        EXPECT_EQ(table.getVector().size(), row.size);
        EXPECT_EQ(table.catalogForScpi("n"), row.catalog);
    }
}

TEST(CGenericStruct, FlagsTheRecordsThatAListNames)
{
    CGenericStruct table(0);
    table.getVector() = {{{"name", "AB"}}, {}, {{"name", "B2"}}, {{"name", "C"}, {"on", 0}}, {{"name", 42}}};
    EXPECT_EQ(table.catalogForScpi("name"), "AB;B2;C;42");
    EXPECT_EQ(table.scpiToVector(" A;B;A;;X;  C;AB;4 ", "name", "on"), "X; C;AB");
    EXPECT_EQ(table.catalogForScpi("on"), "1;1;0;1");
}
