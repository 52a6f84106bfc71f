/*
 * Feeds the table two rows of text and reads them back through its getters, one case with three
 * answers and one with four.
 */
#include "levels/cases/detective/description_table.h"

#include "foundation/tables/csv_controller.h"
#include "support/engine_test.h"

using DescriptionTableTest = EngineTest;

TEST_F(DescriptionTableTest, ReadsCasesOfThreeAndFourAnswers) {
    // The tenth column has two meanings: the truth where the ninth is empty, and the fourth answer
    // otherwise.
    csvController::GetInstance().readByText(
        "header\n"
        "7,cake,q0,a0,q1,a1,q2,a2,,truth,t0,t1,t2,\n"
        "8,ruby,q0,a0,q1,a1,q2,a2,q3,a3,t0,t1,t2,t3\n");
    const ZXLevelsDes& table = ZXLevelsDes::GetInstance();

    EXPECT_EQ(table.GetGameSeriNum(1), 8);
    EXPECT_EQ(table.GetGameDescription(0), "cake");
    EXPECT_EQ(table.GetGameAnswerCount(0), 3);
    EXPECT_EQ(table.GetGameAnswerCount(1), 4);
    EXPECT_EQ(table.GetZhenXiangQuestion(0, 2) + table.GetZhenXiangDescription(0, 1) + table.GetZhenXiangTip(1, 3),
              "q2a1t3");
    EXPECT_EQ(table.GetZhenXiangExplan(0), "truth");
}
