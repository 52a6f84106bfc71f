/*
 * Checks the tables of ranks and levels as the started managers hold them, and returns a line for
 * each fault. The ranks must cover the clear counts without gap or overlap. The levels are first
 * gathered row by row in the order of play, then compared with all records, which shows levels
 * that no row leads to.
 */
#include "playtest/table_check.h"

#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/theme_level_manager.h"

namespace {

using Faults = List<std::string>;

/// A hundred first clears, plus one.
constexpr int kHighestClearCount = 101;

void CheckRanks(Faults& faults) {
    const List<IQLevelDes>& ranks = BrainLevelManager::iqList();
    // The first clear count not yet covered. If rank 1 ends at 5, rank 2 must start at 6 and end
    // no earlier than 6.
    int nextCount = 1;
    for (int i = 0; i < ranks.Count(); ++i) {
        const IQLevelDes& rank = ranks[i];
        if (rank.level != i + 1) faults.push_back(Format("rank {}: expected the number {}", rank.level, i + 1));
        if (rank.passedLevelFrom != nextCount || rank.passedLevels < nextCount) {
            faults.push_back(Format("rank {}: expected a range that starts at {}", rank.level, nextCount));
        }
        if (!content::Locate(Format("ranks/{}.svg", rank.level))) {
            faults.push_back(Format("rank {}: there is no picture for it in ranks/", rank.level));
        }
        // Follows the range as written even after a fault, so that one wrong start is not reported
        // again for each later rank.
        nextCount = rank.passedLevels + 1;
    }
    // A last rank that ends at 100 leaves 101 uncovered and is a fault; one that ends at 101
    // passes. An empty table fails here with the count 1.
    if (nextCount <= kHighestClearCount) faults.push_back(Format("no rank covers the clear count {}", nextCount));
}

/// Adds a row of levels to `listed`. A player must be able to start it and to get through it.
template <class Level>
void CheckRow(const List<Ref<Level>>& row, List<Ref<LevelInfoBase>>& listed, Faults& faults) {
    if (!row.empty() && !row[0]->UnlockOnDefault) {
        faults.push_back(Format("{}: comes first, so it needs `unlocked: true`", row[0]->Name()));
    }
    for (int i = 0; i < row.Count(); ++i) {
        // Tests each link from the level before it, so the last level's own link is left alone.
        if (i > 0 && row[i - 1]->NextLevel != row[i]) {
            faults.push_back(Format("{}: does not lead on to {}", row[i - 1]->Name(), row[i]->Name()));
        }
        listed.push_back(row[i]);
    }
}

void CheckLevels(Faults& faults) {
    List<Ref<LevelInfoBase>> listed;
    // The order, the cases and each theme's chapter are rows of their own: each needs an unlocked
    // first level, and none has to lead on to the next row.
    CheckRow(BrainLevelManager::instance->infoListSort, listed, faults);
    CheckRow(DetectiveLevelManager::Levels(), listed, faults);
    for (const Ref<ThemeLevelInfo>& theme : ThemeLevelManager::Themes()) CheckRow(theme->levels, listed, faults);

    for (const Ref<Record>& record : records::All()) {
        const Ref<LevelInfoBase> level = record.As<LevelInfoBase>();
        if (!level) continue;
        // Zero places means that no row holds the level, two or more that it is listed twice.
        if (const auto places = std::ranges::count(listed, level); places != 1) {
            faults.push_back(
                Format("{}: has {} places in the order, the chapters and the cases", level->Name(), places));
        }
        const Ref<BrainLevelInfo> brain = level.As<BrainLevelInfo>();
        // Cases are no brain levels, so these three texts are not asked of them.
        if (brain && (brain->LevelDescription.empty() || brain->LevelTip.empty() || brain->LevelConclusion.empty())) {
            faults.push_back(Format("{}: needs a description, a tip and a conclusion", level->Name()));
        }
    }
}

}  // namespace

List<std::string> FindTableFaults() {
    // The checks below go through these instances, so a missing one ends the search with a single
    // fault.
    if (!BrainLevelManager::instance || !DetectiveLevelManager::instance || !ThemeLevelManager::instance) {
        return {"the level managers have not all started"};
    }
    Faults faults;
    CheckRanks(faults);
    CheckLevels(faults);
    return faults;
}
