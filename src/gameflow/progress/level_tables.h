#pragma once

#include "gameflow/progress/level_records.h"

/// The three comma-separated tables. A fault throws `ContentError` with the table's name and line.
/// A position counts from 1 in the brain manager's list, here `records`.
namespace level_tables {

/// After a header, rows of `row, position[, number]` up to a row 0. Without a number a level takes the smallest
/// free one; a position beyond the list is skipped. Gives the levels by their numbers, which must leave no gap.
List<Ref<BrainLevelInfo>> ReadOrder(const TextAsset& table, const List<Ref<BrainLevelInfo>>& records);

/// After a header, rows of `rank, from, to, name` up to a rank 0. There must be at least one.
List<IQLevelDes> ReadRanks(const TextAsset& table);

/// No header; ten lines of `row, position` for each chapter. `chapter` counts from 0.
List<Ref<BrainLevelInfo>> ReadChapter(const TextAsset& table, int chapter, const List<Ref<BrainLevelInfo>>& records);

}  // namespace level_tables
