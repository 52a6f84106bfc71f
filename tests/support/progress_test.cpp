/*
 * Generates the content for a whole game of near-empty levels, then starts it and records its
 * messages. The constructor writes levels, tables, managers and chapters before it creates the
 * session, which reads from that folder. Settle runs after every start, first or repeated, to
 * subscribe again and put the tutorial and the network notice behind the player. Play takes a
 * level to the screen, and Heard filters what was recorded.
 */
#include "support/progress_test.h"

#include "foundation/save/save_handler.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "services/attendance/network_notice.h"

namespace {

// The brain table holds 1 to 12 and the theme table 13 to 42; the ten left, 43 to 52, are listed
// in chapter "d" itself.
constexpr int kBrainLevels = 12;
constexpr int kTableThemeLevels = 30;
constexpr int kLevels = 52;
constexpr int kCases = 6;

/// `pattern` for each number, with `#` standing for it.
std::string ForEach(int first, int last, const std::string& pattern) {
    std::string text;
    // Replaces every `#` in the pattern: "#,#\n" from 1 to 2 gives "1,1\n2,2\n". If `last` is
    // below `first` the result is empty.
    for (int number = first; number <= last; ++number) text += ReplaceAll(pattern, "#", std::to_string(number));
    return text;
}

}  // namespace

ProgressTest::ProgressTest() {
    for (int number = 1; number <= kLevels; ++number) {
        files.Write(Format("levels/t{}/level.yaml", number),
                    Format("description: d{0}\ntip: tip{0}\nconclusion: c{0}\nobjects: [name: Puzzle{0}]", number));
    }
    // Overwrites the plain fifth level from the loop above, so it has to come after it.
    files.Write("levels/t5/level.yaml",
                "description: d5\ntip: tip5\nconclusion: c5\nrooms: [inside]\nobjects: [name: Puzzle5]");
    files.Write("levels/t5/inside.yaml", "name: Room5");
    for (int number = 1; number <= kCases; ++number) {
        files.Write(Format("cases/t{}/level.yaml", number),
                    "title: t\nquestions: [q1, q2]\nanswers: [a1, a2]\ntips: [tip1, tip2]\nobjects: [name: Clue]");
    }
    constexpr int kLastOfTable = kBrainLevels + kTableThemeLevels;
    files.Write("tables/brain_levels.csv", "header\n" + ForEach(1, kBrainLevels, "#,#\n") + "0,0\n");
    files.Write("tables/theme_levels.csv", ForEach(kBrainLevels + 1, kLastOfTable, "#,#\n"));
    files.Write("tables/iq_ranks.csv", "header\n1,1,2,low\n2,3,101,high\n0,0,0\n");
    files.Write("managers/brain.yaml", "type: BrainLevelManager\ninfoList:\n" + ForEach(1, kLevels, "- level/t#\n"));
    files.Write("managers/detective.yaml",
                "type: DetectiveLevelManager\ninfoList:\n" + ForEach(1, kCases, "- case/t#\n"));
    files.Write("records/test_themes.yaml",
                "a: {type: ThemeLevelInfo, themeName: A, isUnlock: true}\n"
                "b: {type: ThemeLevelInfo, themeName: B}\n"
                "c: {type: ThemeLevelInfo, themeName: C}\n"
                "d:\n  type: ThemeLevelInfo\n  themeName: D\n  levels:\n" +
                    ForEach(kLastOfTable + 1, kLevels, "  - level/t#\n"));
    files.Write("managers/theme.yaml", "type: ThemeLevelManager\ninfoList: [a, b, c, d]");

    // Comes after all the files, because the game looks up its levels and tables there when it
    // starts.
    session_.emplace(GameOptions{.run = {.contentFolders = {files.Path()}}});
    Settle();
}

ProgressTest::~ProgressTest() {
    // Ends the game before the log is checked, so errors from its shutdown fail the test as well.
    session_.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

Ref<BrainLevelInfo> ProgressTest::Level(int number) {
    return records::Find(Format("level/t{}", number)).As<BrainLevelInfo>();
}

Ref<DetectiveLevelInfo> ProgressTest::Case(int number) {
    return records::Find(Format("case/t{}", number)).As<DetectiveLevelInfo>();
}

void ProgressTest::Play(Ref<LevelInfoBase> level) {
    level->Unlock();
    // The same level goes to both managers, cast to the kind each one takes, so one method serves
    // puzzles and cases alike.
    BrainLevelManager::EnterLevel(level.As<BrainLevelInfo>());
    DetectiveLevelManager::EnterLevel(level.As<DetectiveLevelInfo>());
    player.WaitUntil([level] { return level->IsPlaced(); }, "the level");
    player.Frames(2);
}

void ProgressTest::Restart(std::chrono::milliseconds closedFor) {
    session_->Restart(closedFor);
    Settle();
}

void ProgressTest::Settle() {
    using enum EventMessage::EventType;
    // The list outlives a restart; without this, messages from the earlier run would be counted as
    // this one's.
    heard_.clear();
    for (const auto type : {PlayerSignUp, GetKey, BrainLevelClear, BrainLevelError, ShowLevelTip,
                            DetectiveHealthRestore, DetectiveLevelClear}) {
        // The subscription belongs to the run, so a new run needs its own. A type that is not in
        // this list is never recorded, and Heard returns an empty list for it.
        EventMessage::Subscribe(Owner::Run(), type, [this](const EventMessage& message) { heard_.push_back(message); });
    }
    StatsManager::FinishedTutorial(TutorialType::Main);
    // Set before the first wait, so the notice counts as read by the time the game runs on.
    SaveHandler::SetSystemData(kNetworkNoticeKey, true, true);
    player.Wait(0.5f);
}

List<EventMessage> ProgressTest::Heard(EventMessage::EventType type) const {
    // Filters a copy: the record stays whole for later calls, and the messages keep their order.
    List<EventMessage> heard = heard_;
    std::erase_if(heard, [type](const EventMessage& message) { return message.type != type; });
    return heard;
}
