/*
 * Turns the text of three tables into level lists and ranks. Text is cut into rows that remember
 * their place, and the row's accessors check each field as it is read, so a bad value is reported
 * with its line. Levels are not created here: the readers pick them by position from the list that
 * the caller passes in.
 */
#include "gameflow/progress/level_tables.h"

#include <map>
#include <set>

namespace level_tables {
namespace {

/// One line, cut into its fields.
struct Row {
    std::string place;
    List<std::string> fields;

    [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(Format("{}: {}", place, problem)); }

    const std::string& Text(int field) const {
        if (field >= fields.Count()) Fail(Format("expected at least {} fields", field + 1));
        return fields[field];
    }

    int Int(int field) const {
        const std::optional<int> value = TryParseInt(Text(field));
        if (!value) Fail(Format("expected a whole number, found '{}'", Text(field)));
        return *value;
    }

    Ref<BrainLevelInfo> LevelAt(int position, const List<Ref<BrainLevelInfo>>& records) const {
        if (position < 1 || position > records.Count()) Fail(Format("there is no level at position {}", position));
        return records[position - 1];
    }
};

List<Row> RowsOf(const TextAsset& table) {
    List<Row> rows;
    for (const std::string& line : Split(table.text, '\n')) {
        // The count is taken before the row is added, so the first line is numbered 1.
        rows.push_back({Format("{}:{}", table.name, rows.Count() + 1), Split(line, ',')});
    }
    return rows;
}

List<Row> RowsAfterHeader(const TextAsset& table) {
    List<Row> rows = RowsOf(table);
    rows.RemoveAt(0);
    return rows;
}

// The set is sorted, so its first element is the smallest free number. A third field that is blank
// counts as not given.
int NumberOf(const Row& row, const std::set<int>& freeNumbers) {
    if (freeNumbers.empty()) row.Fail("there are more rows than levels");
    const bool isGiven = row.fields.Count() == 3 && !Trimmed(row.Text(2)).empty();
    return isGiven ? row.Int(2) : *freeNumbers.begin();
}

}  // namespace

List<Ref<BrainLevelInfo>> ReadOrder(const TextAsset& table, const List<Ref<BrainLevelInfo>>& records) {
    std::set<int> freeNumbers;
    for (int number = 1; number <= records.Count(); ++number) freeNumbers.insert(number);

    std::map<int, Row> rowsByNumber;
    // With three records, the rows "1,2,3", "2,1" and "3,3" get the numbers 3, 1 and 2, so the
    // order is the records at positions 1, 3 and 2.
    for (const Row& row : RowsAfterHeader(table)) {
        const int rowNumber = row.Int(0), position = row.Int(1);
        // Both fields are parsed before this test, so the closing row needs a whole number as its
        // position too, as in "0,0".
        if (rowNumber <= 0) break;
        // Skipping comes before the numbering, so that such a row uses up no number and leaves no
        // gap.
        if (position > records.Count()) continue;
        const int number = NumberOf(row, freeNumbers);
        logs::Debug("level1={};level2={};level3={}", rowNumber, position, number);
        freeNumbers.erase(number);
        if (!rowsByNumber.emplace(number, row).second) row.Fail(Format("the number {} is taken", number));
    }

    List<Ref<BrainLevelInfo>> order;
    // The map runs in ascending order, so the first number that differs from the running count
    // marks a gap. Fewer levels than records is fine as long as the numbers run from 1.
    for (const auto& [number, row] : rowsByNumber) {
        const int due = order.Count() + 1;
        if (number != due) row.Fail(Format("expected a level with the number {}, found {}", due, number));
        order.push_back(row.LevelAt(row.Int(1), records));
    }
    return order;
}

List<IQLevelDes> ReadRanks(const TextAsset& table) {
    List<IQLevelDes> ranks;
    for (const Row& row : RowsAfterHeader(table)) {
        // All three numbers are read before the end is tested, so the closing row needs three as
        // well.
        const int level = row.Int(0), from = row.Int(1), to = row.Int(2);
        if (level <= 0) break;
        ranks.push_back({.level = level, .name = row.Text(3), .passedLevels = to, .passedLevelFrom = from});
    }
    if (ranks.empty()) throw ContentError(Format("{}:2: expected at least one rank", table.name));
    return ranks;
}

List<Ref<BrainLevelInfo>> ReadChapter(const TextAsset& table, int chapter, const List<Ref<BrainLevelInfo>>& records) {
    const List<Row> rows = RowsOf(table);
    // Chapter 1 takes the rows with index 10 to 19, so the table must have at least 20 lines.
    const int first = chapter * ThemeLevelInfo::kLevels, end = first + ThemeLevelInfo::kLevels;
    if (rows.Count() < end) rows.back().Fail(Format("chapter {} needs {} lines", chapter + 1, end));

    List<Ref<BrainLevelInfo>> levels;
    for (int line = first; line < end; ++line) {
        const Row& row = rows[line];
        row.Int(0);  // only checked
        levels.push_back(row.LevelAt(row.Int(1), records));
    }
    return levels;
}

}  // namespace level_tables
