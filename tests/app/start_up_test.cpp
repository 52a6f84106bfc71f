/*
 * Starts whole game sessions and checks what start-up does with broken content, damaged texts and
 * a save that cannot be written. The parameterised cases each overlay one bad file and expect the
 * game to end with an error that names the place; the other tests set up their own session. Where
 * the log is captured, the capture is made before the session, so that errors from start-up itself
 * are caught.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "player/game_session.h"
#include "player/player.h"
#include "player/scratch_folder.h"

namespace {

/// Content laid over the shipped game's, which stops it before its first screen.
struct BrokenStart {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* what;
    const char* file;
    const char* text;
    // Needs to be only a part of one logged error.
    const char* line;
};

class StartUpTest : public testing::TestWithParam<BrokenStart> {
protected:
    logs::Capture log{logs::Level::Error};
    ScratchFolder files;
    Player player;
};

TEST_P(StartUpTest, BrokenStartUpContentEndsTheGameWithItsFileAndLine) {
    files.Write(GetParam().file, GetParam().text);
    const GameSession session({.run = {.contentFolders = {files.Path()}}});
    // The session itself is constructed without an error here; the failure shows when the player
    // waits for a screen and the game has ended.
    EXPECT_THAT([&] { player.WaitFor("Home", 5); },
                testing::ThrowsMessage<std::runtime_error>("the game ended with status 1"));
    const List<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(GetParam().line)));
    EXPECT_THAT(errors, testing::Contains("the game could not start"));
}

/// Ten anchors, each a list of ten of the one before: ten thousand million entries, were they all made.
std::string AliasBomb() {
    std::string yaml = "type: GameSetting\na0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 10; ++level) {
        yaml += Format("a{0}: &a{0} [", level);
        for (int alias = 0; alias < 10; ++alias) yaml += Format("{}*a{}", alias ? ", " : "", level - 1);
        yaml += "]\n";
    }
    return yaml;
}

// `BrokenStart` keeps bare pointers, so the text needs an owner that lives as long as the tests.
const std::string aliasBomb = AliasBomb();

INSTANTIATE_TEST_SUITE_P(
    , StartUpTest,
    testing::Values(
        BrokenStart{"Settings", "GameSetting.yaml", "type: GameSetting\nFirstScene: scenes/nowhere\n",
                    "GameSetting.yaml:2"},
        BrokenStart{"EmptySettings", "GameSetting.yaml", "", "GameSetting.yaml:1: the file holds nothing"},
        BrokenStart{"NullSettings", "GameSetting.yaml", "~\n", "GameSetting.yaml:1: the file holds nothing"},
        BrokenStart{"CommentedSettings", "GameSetting.yaml", "# settings to come\n", "GameSetting.yaml:1"},
        BrokenStart{"SettingsOfAliases", "GameSetting.yaml", aliasBomb.c_str(), "GameSetting.yaml:7: this expands"},
        BrokenStart{"FirstScreen", "screens/home/home.yaml", "name: Home\nwith: [NoSuchThing]\n", "home.yaml:2"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(StartUp, AnEmptyStartNamesItsFile) {
    ScratchFolder files;
    files.Write("start.yaml", "# what stands for the whole run\n");
    // An empty start.yaml makes the constructor throw, so the session is built inside the lambda.
    EXPECT_THAT([&] { const GameSession session({.run = {.contentFolders = {files.Path()}}}); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("start.yaml:1: the file holds nothing")));
}

TEST(StartUp, ASaveThatFailsAtTheStartIsTriedAgainWhileTheGameGoesOn) {
    logs::Capture log{logs::Level::Error};
    ScratchFolder files;
    // Where each new save is written before it replaces the old: nothing can be written there.
    const std::filesystem::path draft = std::filesystem::path(files.Path()) / "save.dat.new";
    // A directory of that name keeps a file from being opened there.
    std::filesystem::create_directory(draft);
    const GameSession session({.storageFolder = files.Path()});
    Player player;
    player.WaitFor("Home");
    player.Wait(5);
    EXPECT_FALSE(Run::Current().IsQuitRequested());
    // Exactly one error in five seconds: tries that go on failing must not each add a line.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("saving failed and will be tried again")));

    std::filesystem::remove(draft);
    // The next try has to come within this time of the obstacle's removal.
    player.Wait(1.5f);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(files.Path()) / "save.dat"));
}

TEST(StartUp, DamagedTextsNameTheirFilesAndTheGameStartsInSimplified) {
    logs::Capture log{logs::Level::Warning};
    ScratchFolder files;
    // The final line break counts as starting a second, empty line, which is why the message below
    // speaks of 2.
    files.Write("texts/simplified.txt", "开始\n");
    const GameSession session({.run = {.contentFolders = {files.Path()}}});
    Player player;
    player.WaitFor("Home");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("loadLocalTxt.failed..."));
    EXPECT_EQ(log.Count("texts/simplified.txt has 2 lines and texts/traditional.txt has"), 1);
}

TEST(StartUp, AGoodStartLetsLaterErrorsPass) {
    logs::Capture log{logs::Level::Error};
    const GameSession session;
    Player player;
    player.WaitFor("Home");
    // Logged after the first screen is up, where an error must no longer end the game.
    logs::Error("a fault in play");
    player.Wait(0.5f);
    EXPECT_FALSE(Run::Current().IsQuitRequested());
    EXPECT_EQ(log.TakeErrors().Count(), 1);
}

}  // namespace
