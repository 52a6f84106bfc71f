/*
 * Turns a case number and an answer index into a cell of the table held by `csvController`, asking
 * for it anew on each call and keeping no copy. The header row shifts cases by one, so case 0 is
 * read from row 1.
 */
#include "levels/cases/detective/description_table.h"

#include "engine/engine.h"
#include "foundation/tables/csv_controller.h"

namespace {

/// Questions and answers alternate; the tips stand side by side.
enum Column { kSeries = 0, kDescription = 1, kFirstQuestion = 2, kFirstAnswer = 3, kExplanation = 9, kFirstTip = 10 };
constexpr int kHeaderRows = 1;
constexpr int kMostAnswers = 4;

std::string Cell(int level, int column) { return csvController::GetInstance().getString(level + kHeaderRows, column); }

}  // namespace

ZXLevelsDes& ZXLevelsDes::GetInstance() {
    static ZXLevelsDes csv;
    return csv;
}

int ZXLevelsDes::GetGameSeriNum(int level) const {
    logs::Debug("GetGameSeriNum.level = {}", level);
    return csvController::GetInstance().getInt(level + kHeaderRows, kSeries);
}

std::string ZXLevelsDes::GetGameDescription(int level) const {
    logs::Debug("GetGameDescription.level = {}", level);
    return Cell(level, kDescription);
}

int ZXLevelsDes::GetGameAnswerCount(int level) const {
    logs::Debug("GetGameDescription.level = {}", level);
    // Only the fourth question decides: an empty cell there means 3, and gaps earlier in the row
    // go unnoticed.
    return GetZhenXiangQuestion(level, kMostAnswers - 1).empty() ? kMostAnswers - 1 : kMostAnswers;
}

std::string ZXLevelsDes::GetZhenXiangQuestion(int level, int answerIndex) const {
    // Questions sit two columns apart, so index 3 gives 2 + 2 * 3 = 8. Index 4 would give 10, the
    // first tip.
    return Cell(level, kFirstQuestion + 2 * answerIndex);
}

std::string ZXLevelsDes::GetZhenXiangDescription(int level, int answerIndex) const {
    return Cell(level, kFirstAnswer + 2 * answerIndex);
}

std::string ZXLevelsDes::GetZhenXiangTip(int level, int answerIndex) const {
    return Cell(level, kFirstTip + answerIndex);
}

std::string ZXLevelsDes::GetZhenXiangExplan(int level) const { return Cell(level, kExplanation); }
