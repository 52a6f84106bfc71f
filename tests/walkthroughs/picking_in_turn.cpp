/*
 * Plays levels won by tapping things in the right order or by picking the right set. Each first
 * waits idle to show that nothing is won by itself, then gives wrong answers before the right one.
 * What the level shows of the picks so far, such as spoken words, ticks or numbers, is checked
 * after a mistake, since the next attempt has to start from nothing.
 */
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
    player.Press("Zhi");  // the password of every story
    player.Wait(0.15f);
    // Read while the finger is still down; the release below is what completes the wrong tap.
    player.Expect(player.Find("Zhi")->LocalScale().x > 1.02f, "the tile swells under the finger");
    player.Release();
    player.ExpectWrongMark();
    TapInTurn(player, {"Bu", "Gao"});
    Player::Expect(RabbitSays() == "不告", "the rabbit to say the first two words");
    player.Tap("Ni");  // a word too early
    player.ExpectWrongMark();
    Player::Expect(RabbitSays() == "嗯……", "the rabbit to start again");
    TapInTurn(player, {"Bu", "Gao", "Su"});
    player.Shot("three words");
    player.ExpectNotCleared(1);
    // The same word that was refused as the third is right as the fourth.
    player.Tap("Ni");
    player.ExpectCleared();
    player.Expect(player.Reads("请进"), "the door's keeper to ask the rabbit in");
}

WALKTHROUGH(lighter_than_cat) {
    player.ExpectNotCleared(3);
    const Spot grass(-90, -200);
    player.Tap(grass);
    player.ExpectWrongMark();
    Player::Expect(Distance(Spot("Miss/Spot").OnScreen(), grass.OnScreen()) < 2, "the mark where the grass was tapped");
    // The mouse is tapped twice on purpose, and the count below must still find a single tick.
    TapInTurn(player, {"Mouse", "Bird", "Chick", "Mouse"});  // the small ones alone
    Player::Expect(Player::FindAll("Mouse/index").Count() == 1, "a second tap to tick the mouse no more");
    player.Shot("small ones");
    player.Tap("HandIn");
    player.ExpectWrongMark();
    player.Tap("Pig");
    player.ExpectWrongMark();
    // This one belongs to the winning set, yet after the pig it must be ignored until the level
    // restarts.
    player.Tap("BalloonElephant");
    Player::Expect(!Player::Sees("BalloonElephant/index"), "nothing more to be picked once one too heavy is");
    player.ExpectRestarted();
    Player::Expect(!Player::Sees("index"), "the ticks to be gone");
    TapInTurn(player, {"Mouse", "Bird", "Chick", "BalloonElephant", "HandIn"});
    player.ExpectCleared();
}

WALKTHROUGH(tallest_in_line) {
    player.ExpectNotCleared(3);
    // The boy may not rest at scale 1, so the swelling is measured against his own size: from 0.5
    // he would have to pass 0.51.
    const float boyAtRest = player.Find("Boy")->LocalScale().x;
    player.Press("Boy");
    player.Wait(0.15f);
    player.Expect(player.Find("Boy")->LocalScale().x > boyAtRest * 1.02f, "the one touched swells under the finger");
    player.Release();
    // The boy was pressed first, so this line-up starts with him, while the winning one below puts
    // him last.
    TapInTurn(player, {"Man", "Woman", "Granny"});  // by the tops of their heads
    player.Shot("by their heads");
    player.Tap("Shoot");
    player.ExpectWrongMark();
    Player::Expect(!Player::Sees("Number"), "the numbers to be taken off");
    // "Again" must clear a line-up that is only half made, without a photo being taken.
    TapInTurn(player, {"Man", "Boy", "Again"});
    Player::Expect(!Player::Sees("Number"), "the numbers to be taken off");
    TapInTurn(player, {"Man", "Woman", "Granny", "Boy", "Shoot"});
    // The flash must have all but faded by 0.6 seconds after the shot.
    player.Wait(0.6f);
    player.Expect(player.Find("Flash")->Require<Image>()->color.a < 0.05f, "the camera's flash fades off the photo");
    player.ExpectCleared();
}
