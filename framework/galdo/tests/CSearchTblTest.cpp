#include <galdo/CSearchTbl.h>

#include <gtest/gtest.h>

using Table = VqTolm::CSearchTbl<QString, int>;

TEST(CSearchTbl, FindsEveryRowOnceSorted)
{
    const QString names[] = {"Startup", "Root", "regKey", "Path", "Module", "Instrument"};
    Table table(6);
    for (const QString& name : names)
        table.append(name, table.count() + 1);
    table.append("NoRoom", 7);
    EXPECT_EQ(table.find("Instrument"), 0);

    table.sortTable(0, 5);
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(table.find(names[index]), index + 1);
    EXPECT_EQ(table.find("root"), 0);
    EXPECT_EQ(table.find("NoRoom"), 0);
    EXPECT_EQ(table.getCur(), 3);

    EXPECT_FALSE(table.resize(0));
    EXPECT_TRUE(table.resize(2));
    table.setNext();
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(table.getCur(), 5);
}

TEST(CSearchTbl, ChangesNeverReachConstantRowsOrACopy)
{
    const Table::Row rows[] = {{"A", 1}, {"B", 2}};
    Table table;
    EXPECT_EQ(table.find("A"), 0);
    table.setSearchTbl(2, new Table::Row[2]);
    table.setSearchTbl(2, rows);
    const Table copy(table);

    table.replace("B", 9);
    EXPECT_EQ(table.find("B"), 2);
    table.setNext();
    table.replace("B", 9);
    EXPECT_EQ(table.find("B"), 9);
    EXPECT_EQ(rows[1].handler, 2);
    EXPECT_EQ(copy.find("B"), 2);
}

TEST(CSearchTbl, RowsHandedInAgainStayTheTables)
{
    Table table;
    auto* rows = new Table::Row[2]{{"A", 1}, {"C", 3}};
    table.setSearchTbl(1, rows);
    EXPECT_EQ(table.find("C"), 0);
    table.setSearchTbl(2, rows);
    EXPECT_EQ(table.find("C"), 3);
}
