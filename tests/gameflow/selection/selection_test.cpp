/*
 * Drives the level, case and chapter lists by taps, drags and the wheel, and reads the outcome
 * from the screen and the level managers. The helpers write data files before they start the game,
 * and progress is changed before a list is opened, so the list opens on finished state. The level
 * list is judged by the numbers its cells show, not by the cell objects, since these are reused.
 */
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/theme_level_manager.h"
#include "gameflow/selection/level_rows.h"
#include "support/menu_test.h"

namespace {

class SelectionTest : public MenuTest {
protected:
    // Leaves the player at the level after the cleared ones. The cleared count must be below the
    // number of levels, because it is also the index to unlock: 94 of 95 unlocks index 94, the
    // last level.
    void OpenLevelsWith(int levels, int cleared) {
        StartAsReturningPlayer(levels);
        for (int i = 0; i < cleared; ++i) BrainLevelManager::instance->infoListSort[i]->Clear();
        BrainLevelManager::instance->infoListSort[cleared]->Unlock();
        Choose("BrainButton");
    }

    void StartWithTwelveCases() {
        // Two digits keep the names in number order when sorted as text; unpadded, blank_10 would
        // come before blank_2.
        for (int number = 1; number <= 12; ++number) {
            files.Write(Format("cases/blank_{:02}/level.yaml", number),
                        "title: 案\nquestions: [问]\nanswers: [答]\ntips: [看]\nobjects: []");
        }
        files.Write("managers/detective.yaml", "type: DetectiveLevelManager\ninfoList: [\"case/blank_*\"]");
        StartAsReturningPlayer(10);
    }

    /// The cells whose middles lie inside the list, by their numbers.
    static std::map<int, Ref<SceneObject>> CellsInView() {
        // The map sorts by number, so its ends are the lowest and highest level in view. Testing
        // the middle of a cell leaves out those cut off by more than half.
        std::map<int, Ref<SceneObject>> cells;
        const Rect view = Player::Find("LevelList")->WorldBounds();
        for (const auto& cell : Player::FindComponents<LevelCellController>()) {
            if (view.Contains(cell->Object()->Position())) cells[ParseInt(cell->LevelText->text)] = cell->Object();
        }
        return cells;
    }
    // This and the next helper need a cell in view, as the ends of an empty map must not be
    // dereferenced.
    static int FirstInView() { return CellsInView().begin()->first; }
    static int LastInView() { return CellsInView().rbegin()->first; }
};

TEST_F(SelectionTest, AHundredLevelsOpenAtThePlayersRowAndScrollByDragAndWheel) {
    OpenLevelsWith(100, 60);
    EXPECT_TRUE(Player::Reads("60/100"));
    // Level 61 is the one to play, and the thirty cells in view start ten before it.
    EXPECT_EQ(FirstInView(), 51);
    EXPECT_EQ(LastInView(), 80);

    for (int fling = 0; fling < 4; ++fling) player.Drag({0, 400}, {0, -500}, 0.3f);
    player.Wait(2);
    EXPECT_EQ(FirstInView(), 1);
    EXPECT_FALSE(BrainLevelManager::currentLevel()) << "a drag is no click";

    player.Scroll({0, 0}, -40);
    player.Wait(3);
    EXPECT_EQ(LastInView(), 100);
    EXPECT_TRUE(Player::Sees("ListEnd"));
    // A hundred levels must not mean a hundred cells: the list keeps a handful of children,
    // however long it is.
    EXPECT_LE(Player::Find("LevelList")->ChildCount(), 5);

    player.Tap(CellsInView().at(100));
    player.Wait(1);
    EXPECT_TRUE(Player::Reads("该关卡尚未解锁"));
}

TEST_F(SelectionTest, AReusedCellEntersTheLevelItNowShows) {
    OpenLevelsWith(95, 94);
    EXPECT_EQ(LastInView(), 95);
    player.Tap(CellsInView().at(93));
    AwaitLevel(93);
}

// Here too 61 is the level to play, yet this shorter list starts at 1 and not at 51 as the list of
// a hundred does.
TEST_F(SelectionTest, AListOfTenRowsOpensAtItsTop) {
    OpenLevelsWith(90, 60);
    EXPECT_EQ(FirstInView(), 1);
    Choose("BackButton");
    EXPECT_TRUE(Player::Sees("Home"));
}

TEST_F(SelectionTest, LockedVideoCasesWearABadgeAndAnOpenCaseIsEntered) {
    StartWithTwelveCases();
    DetectiveLevelManager::Levels()[5]->Unlock();
    Choose("DetectiveButton");
    List<std::string> badged;
    for (const Ref<SceneObject>& badge : Player::FindAll("VideoBadge")) badged.push_back(badge->Parent()->Name());
    // Case 6 is missing because it was unlocked above; while locked it offers a video, as the next
    // test shows.
    EXPECT_THAT(badged, testing::ElementsAre("Case9", "Case12"));
    Choose("Case6");
    EXPECT_TRUE(DetectiveLevelManager::IsLevelPlaced());
    // Levels() counts from zero and CurrentLevelIndex from one, so index 5 there is 6 here.
    EXPECT_EQ(DetectiveLevelManager::CurrentLevelIndex(), 6);
}

TEST_F(SelectionTest, ATapOnALockedVideoCaseOffersTheVideoThatOpensIt) {
    StartWithTwelveCases();
    const Ref<DetectiveLevelInfo> sixth = DetectiveLevelManager::Levels()[5];
    Choose("DetectiveButton");
    Choose("Case6");
    Choose("MessageCancel");
    EXPECT_FALSE(sixth->IsUnlocked());

    Choose("Case6");
    player.Wait(0.5f);
    player.Tap("MessageConfirm");
    player.WaitFor("AdCover");
    // Starting the video earns nothing yet; the case is open by the time it is placed.
    EXPECT_FALSE(sixth->IsUnlocked());
    player.WaitUntil([sixth] { return sixth->IsPlaced(); }, "the sixth case");
    EXPECT_TRUE(sixth->IsUnlocked());
}

TEST_F(SelectionTest, AnOpenChapterListsItsTenLevelsAndAClosedOneRefuses) {
    std::string table;
    for (int line = 1; line <= 30; ++line) table += Format("{0},{0}\n", line);
    files.Write("tables/theme_levels.csv", table);
    files.Write("managers/theme.yaml", R"(
type: ThemeLevelManager
infoList:
  - {themeName: 果园, themeSprite: props/apple, isUnlock: true}
  - {themeName: 夜空, themeSprite: props/moon}
  - {themeName: 生日, themeSprite: props/cake}
  - {themeName: 花园, themeSprite: props/flower, levels: ["level/apple_04*"]})");
    StartAsReturningPlayer();
    ThemeLevelManager::EnterThemeSelectionScene();
    player.WaitFor("Chapters");
    player.Frames(1);
    // Of the four chapters the first alone sets isUnlock.
    EXPECT_EQ(Player::FindAll("Closed").Count(), 3);

    player.Tap(Player::Find("Chapters")->Child(1));
    EXPECT_TRUE(Player::Reads("该章节尚未解锁"));
    Choose("MessageConfirm");
    player.Tap(Player::Find("Chapters")->Child(0));
    player.WaitFor("LevelList");
    EXPECT_TRUE(Player::Reads("0/10"));
    EXPECT_EQ(LastInView(), 10);
}

}  // namespace
