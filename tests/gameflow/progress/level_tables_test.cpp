#include "gameflow/progress/level_tables.h"

#include "support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelTablesTest : public EngineTest {
protected:
    List<Ref<BrainLevelInfo>> levels = {records::Make<BrainLevelInfo>("a"), records::Make<BrainLevelInfo>("b"),
                                        records::Make<BrainLevelInfo>("c")};

    std::string Order(const std::string& rows) {
        std::string names;
        for (const auto& level : level_tables::ReadOrder({"order.csv", "header\n" + rows}, levels))
            names += level->Name();
        return names;
    }
};

TEST_F(LevelTablesTest, RowsTakeTheirOwnNumberOrTheSmallestFreeOne) {
    // The second field is a position counted from one, so 3, 1, 2 gives c, a, b; the 0,0 row ends
    // the table.
    EXPECT_EQ(Order("1,3\n2,1\n3,2\n0,0\nnever read"), "cab");
    // The first level asks for number 3. The blank and the absent number take the smallest free
    // ones, 1 and 2, which gives b, c, a.
    EXPECT_EQ(Order("1,1,3\r\n2,2, \r\n3,3\r\n0,0\r\n"), "bca");
    // A position past the last level drops its row, whereas position 0 is an error.
    EXPECT_EQ(Order("1,9\n2,2"), "b");
}

TEST_F(LevelTablesTest, AFaultNamesTheTableAndTheLine) {
    const std::pair<const char*, const char*> faults[] = {
        {"1,1\n", "order.csv:3: expected a whole number"},
        {"1", "order.csv:2: expected at least 2 fields"},
        {"1,0", "order.csv:2: there is no level at position 0"},
        {"1,1\n2,2,1", "order.csv:3: the number 1 is taken"},
        {"1,1\n2,2,3", "order.csv:3: expected a level with the number 2"},
        {"1,1\n2,2\n3,3\n4,1", "order.csv:5: there are more rows than levels"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Order(fault.first); }, ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
    EXPECT_THROW(level_tables::ReadRanks({"ranks.csv", "header\n1,1,5"}), ContentError);
    EXPECT_THROW(level_tables::ReadRanks({"ranks.csv", "header\n0,0,0"}), ContentError);
    EXPECT_THROW(level_tables::ReadChapter({"themes.csv", "1,1\n2,2"}, 0, levels), ContentError);
}

TEST_F(EngineTest, AFaultyLevelHeaderIsReportedWithItsLine) {
    files.Write("levels/typo/level.yaml", "description: d\nhint: h\nobjects: []");
    EXPECT_THAT([] { records::All(); },
                ThrowsMessage<ContentError>(HasSubstr("levels/typo/level.yaml:2: unknown 'hint'")));
}
