#include "playtest/walkthrough.h"

namespace {

void TapInTurn(Player& player, std::initializer_list<const char*> names, float pause = 0.2f) {
    for (const char* name : names) {
        player.Tap(name);
        player.Wait(pause);
    }
}

void TapTimes(Player& player, const char* name, int times) {
    for (int tap = 0; tap < times; ++tap) player.Tap(name);
}

}  // namespace

WALKTHROUGH(mirror_duel) {
    const auto looks = [](const char* face) {
        return Player::Find("Reflection")->GetComponent<Image>()->sprite == Sprite::Load(face);
    };
    const Ref<SceneObject> paper = player.Find("Paper");
    const Vec3 dealt = paper->LocalPosition();
    player.Tap(paper);  // would beat the rock he shows
    player.WaitUntil([&] { return paper->LocalPosition() != dealt; }, "the card to jump as it is played", 0.3f);
    player.ExpectWrongMark();
    Player::Expect(Player::Sees("HisPaper"), "the reflection copies the hand");
    player.Tap("Kettle");
    player.WaitFor("Steam", 0.3f);
    const Vec3 puff = player.Find("Steam")->LocalPosition();
    player.WaitUntil([&] { return player.Find("Steam")->LocalPosition() != puff; }, "the steam to drift up", 0.3f);
    player.Expect(looks("people/boy_surprised"), "him surprised by the steam");
    player.ExpectNotCleared();
    player.Expect(player.Find("Fog")->Require<Image>()->color.a > 0.9f, "the mirror misted over");
    player.Shot("misted");
    player.Tap("Rock");
    player.ExpectWrongMark();
    player.Tap("Scissors");
    player.ExpectCleared();
    player.Expect(looks("people/boy_sad") && !player.Sees("Steam") && !player.Sees("Fog"),
                  "him beaten, the kettle off and the mirror clear");
}

WALKTHROUGH(small_to_big) {
    TapInTurn(player, {"Grandpa", "Boy", "Man", "Baby"});
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    Player::Expect(!Player::Sees("index"), "the badges are gone");
    TapInTurn(player, {"Baby", "Boy", "Man", "Grandpa"});
    player.ExpectCleared();
}

WALKTHROUGH(duck_eggs) {
    for (int guess = 0; guess < 2; ++guess) {  // the three in the pond, then one more for each egg
        TapTimes(player, "More", 3);
        player.Tap("HandIn");
        player.ExpectWrongMark();
    }
    TapInTurn(player, {"LeftEgg", "LeftEgg", "BigEgg", "BigEgg", "RightEgg", "RightEgg"});
    Player::Expect(Player::Sees("Triplets"), "the big egg has hatched");
    player.ExpectNotCleared();
    TapInTurn(player, {"More", "More", "Fewer", "HandIn"});
    player.ExpectCleared();
}

WALKTHROUGH(picture_code) {
    const auto dial = [&](std::string_view code) {
        for (int place = 0; place < 3; ++place) {
            const char* wheel = std::array{"FirstWheel", "SecondWheel", "ThirdWheel"}[place];
            const auto digit = [&] { return player.Find(Format("{}/Digit", wheel))->Require<Label>()->text; };
            for (int tap = 0; tap < 10 && digit() != code.substr(place, 1); ++tap) player.Tap(wheel);
        }
        player.Tap("Unlock");
    };
    const Ref<SceneObject> lid = player.Find("ChestLid");
    // What the pictures count, and each code one wheel off the shapes.
    for (const std::string_view wrong : {"231", "811", "822", "912"}) {
        dial(wrong);
        player.ExpectWrongMark();
        player.Expect(lid->LocalScale().y == 1, Format("the chest to stay shut at {}", wrong));
    }
    const float cake = player.Find("Cake")->LocalPosition().y;
    dial("812");
    player.ExpectCleared();
    player.Expect(lid->LocalScale().y == 0 && player.Find("Cake")->LocalPosition().y > cake + 100,
                  "the lid to fly open, and the cake to rise out of the chest");
}

WALKTHROUGH(seesaw_cheese) {
    TapInTurn(player, {"LeftApple", "RightApple"}, 1);
    player.Tap("Pig");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Drag("MiddleApple", "Pig");  // carried to him, an apple is eaten as well as dropped
    player.Wait(1);
    player.Tap("Pig");
    player.ExpectCleared();
}

WALKTHROUGH(three_lanterns) {
    TapInTurn(player, {"West", "Middle", "East", "West"});
    player.ExpectWrongMark();
    player.Tap("Firefly");
    player.ExpectNotCleared();
    player.Tap("Middle");
    player.ExpectCleared();
}

WALKTHROUGH(muddy_pond) {
    const auto murk = [] { return Player::Find("Mud")->Require<Image>()->color.a; };
    player.Wait(6);
    player.Expect(murk() < 0.8f, "the mud to begin to settle");
    player.Tap("Mud");
    player.ExpectWrongMark();
    player.Expect(murk() > 0.95f, "a stir to cloud the water again");
    player.ExpectNotCleared(6);
    Player::Expect(!Player::Sees("Ring"), "stirring starts the wait anew");
    player.WaitFor("Ring");
    player.Tap("Ring");
    player.ExpectCleared();
}
