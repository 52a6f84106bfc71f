#include "playtest/walkthrough.h"

namespace {

void TapInTurn(Player& player, std::initializer_list<const char*> names) {
    for (const char* name : names) player.Tap(name);
}

/// What the rabbit says in its bubble.
std::string RabbitSays() { return Player::Find("Said/Caption")->Require<Label>()->text; }

}  // namespace

WALKTHROUGH(untold_password) {
    player.ExpectNotCleared(3);
    player.Tap("Zhi");  // the password of every story
    player.ExpectWrongMark();
    TapInTurn(player, {"Bu", "Gao"});
    Player::Expect(RabbitSays() == "不告", "the rabbit to say the first two words");
    player.Tap("Ni");  // a word too early
    player.ExpectWrongMark();
    Player::Expect(RabbitSays() == "嗯……", "the rabbit to start again");
    TapInTurn(player, {"Bu", "Gao", "Su"});
    player.Shot("three words");
    player.ExpectNotCleared(1);
    player.Tap("Ni");
    player.ExpectCleared();
}

WALKTHROUGH(lighter_than_cat) {
    player.ExpectNotCleared(3);
    const Spot grass(-90, -200);
    player.Tap(grass);
    player.ExpectWrongMark();
    Player::Expect(Distance(Spot("Miss/Spot").OnScreen(), grass.OnScreen()) < 2, "the mark where the grass was tapped");
    TapInTurn(player, {"Mouse", "Bird", "Chick", "Mouse"});  // the small ones alone
    Player::Expect(Player::FindAll("Mouse/index").Count() == 1, "a second tap to tick the mouse no more");
    player.Shot("small ones");
    player.Tap("HandIn");
    player.ExpectWrongMark();
    player.Tap("Pig");
    player.ExpectWrongMark();
    player.Tap("BalloonElephant");
    Player::Expect(!Player::Sees("BalloonElephant/index"), "nothing more to be picked once one too heavy is");
    player.ExpectRestarted();
    Player::Expect(!Player::Sees("index"), "the ticks to be gone");
    TapInTurn(player, {"Mouse", "Bird", "Chick", "BalloonElephant", "HandIn"});
    player.ExpectCleared();
}

WALKTHROUGH(tallest_in_line) {
    player.ExpectNotCleared(3);
    TapInTurn(player, {"Boy", "Man", "Woman", "Granny"});  // by the tops of their heads
    player.Shot("by their heads");
    player.Tap("Shoot");
    player.ExpectWrongMark();
    Player::Expect(!Player::Sees("Number"), "the numbers to be taken off");
    TapInTurn(player, {"Man", "Boy", "Again"});
    Player::Expect(!Player::Sees("Number"), "the numbers to be taken off");
    TapInTurn(player, {"Man", "Woman", "Granny", "Boy", "Shoot"});
    player.ExpectCleared();
}
