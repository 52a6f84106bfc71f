#include <gmock/gmock.h>

#include "player/game_session.h"
#include "player/player.h"
#include "player/scratch_folder.h"

namespace {

/// Content laid over the shipped game's, which stops it before its first screen.
struct BrokenStart {
    const char* what;
    const char* file;
    const char* text;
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
    EXPECT_THAT([&] { player.WaitFor("Home", 5); },
                testing::ThrowsMessage<std::runtime_error>("the game ended with status 1"));
    const List<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(GetParam().line)));
    EXPECT_THAT(errors, testing::Contains("the game could not start"));
}

INSTANTIATE_TEST_SUITE_P(, StartUpTest,
                         testing::Values(BrokenStart{"Settings", "GameSetting.yaml",
                                                     "type: GameSetting\nFirstScene: scenes/nowhere\n",
                                                     "GameSetting.yaml:2"},
                                         BrokenStart{"FirstScreen", "screens/home/home.yaml",
                                                     "name: Home\nwith: [NoSuchThing]\n", "home.yaml:2"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(StartUp, AGoodStartLetsLaterErrorsPass) {
    logs::Capture log{logs::Level::Error};
    const GameSession session;
    Player player;
    player.WaitFor("Home");
    logs::Error("a fault in play");
    player.Wait(0.5f);
    EXPECT_FALSE(Run::Current().IsQuitRequested());
    EXPECT_EQ(log.TakeErrors().Count(), 1);
}

}  // namespace
