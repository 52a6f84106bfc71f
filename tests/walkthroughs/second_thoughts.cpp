/*
 * Plays levels where the first idea is wrong and the answer comes from looking again. Each
 * walkthrough makes the tempting mistake, checks what it does to the scene, and then goes on to
 * the clear. No restart is expected between the tries, so counts, dials and eaten apples carry
 * over and the order of taps matters. TapInTurn and TapTimes do the repeated tapping, the first
 * with a pause after each tap, the second without.
 */
#include "playtest/walkthrough.h"

namespace {

// The pause also follows the last name, so a caller can read the scene straight after. It has to
// be long enough for one tap to be answered before the next; the apple in seesaw_cheese is given a
// whole second.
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
    // Noted before the tap, because the jump is recognised by the card being anywhere other than
    // here.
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
    // Rock still loses with the mirror misted, so the fog alone does not let just any hand win;
    // Scissors is the one that does.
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
    // The wrong order has been wiped out by now, so these four taps are judged on their own and
    // not as a continuation of the first four.
    TapInTurn(player, {"Baby", "Boy", "Man", "Grandpa"});
    player.Expect(player.Reads("71岁") && player.Find("Grandpa/Sitter")->GetComponent<Image>()->sprite ==
                                              Sprite::Load("people/grandpa_happy"),
                  "the ages under the photos, and grandpa glad");
    player.ExpectCleared();
}

WALKTHROUGH(duck_eggs) {
    player.WaitUntil([] { return std::abs(Player::Find("BigEgg")->LocalAngle()) > 2; }, "the big egg to rock", 3);
    for (int guess = 0; guess < 2; ++guess) {  // the three in the pond, then one more for each egg
        // The count is kept after a wrong answer, so the guesses are 3 and then 3 + 3 = 6. The
        // last answer below goes on from there: 6 + 2 - 1 = 7.
        TapTimes(player, "More", 3);
        player.Tap("HandIn");
        player.ExpectWrongMark();
    }
    player.Tap("LeftEgg");
    player.Expect(player.Find("LeftEgg")->GetComponent<Image>()->sprite == Sprite::Load("levels/duck_eggs/egg_cracked"),
                  "the first tap to crack it");
    // LeftEgg was cracked by the tap above, so one more hatches it, while the other two need both
    // of theirs here.
    TapInTurn(player, {"LeftEgg", "BigEgg", "BigEgg", "RightEgg", "RightEgg"});
    Player::Expect(Player::Sees("Triplets"), "the big egg has hatched");
    player.ExpectNotCleared();
    TapInTurn(player, {"More", "More", "Fewer", "HandIn"});
    player.ExpectCleared();
    player.Expect(player.Find("Mother")->LocalScale().x > 1.45f, "the mother to swell with pride");
}

WALKTHROUGH(picture_code) {
    const auto dial = [&](std::string_view code) {
        for (int place = 0; place < 3; ++place) {
            const char* wheel = std::array{"FirstWheel", "SecondWheel", "ThirdWheel"}[place];
            const auto digit = [&] { return player.Find(Format("{}/Digit", wheel))->Require<Label>()->text; };
            // Taps a wheel until it shows the wanted digit, reading the label again after each
            // tap. A wheel that is already right is not touched: going from 231 to 811, the last
            // one stays. The limit of ten taps keeps a stuck wheel from looping for ever; the code
            // is then handed in as it stands and the check after it fails.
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
    const Ref<SceneObject> pig = player.Find("Pig"), plank = player.Find("Plank"), mouse = player.Find("Mouse");
    const Vec3 pigHome = pig->LocalPosition(), mouseHome = mouse->LocalPosition();
    const auto near = [](Vec3 at, Vec2 place) { return Distance(Vec2(at.x, at.y), place) < 2; };
    // DeltaAngle measures the short way round, so -12 and 348 count as the same tilt.
    const auto plankAt = [&](float angle) { return std::abs(DeltaAngle(plank->LocalAngle(), angle)) < 0.5f; };
    const Ref<SceneObject> apple = player.Find("LeftApple");
    const float appleHigh = apple->LocalPosition().y;
    player.Tap(apple);
    player.Wait(0.2f);
    player.Expect(apple->LocalPosition().y < appleHigh - 30, "the apple drops towards the pig");
    player.Wait(0.8f);
    TapInTurn(player, {"RightApple"}, 1);
    player.Tap("Pig");
    // The pig lands at x = 100, so still being beyond 110 while already 40 below home catches him
    // in the air and not after landing.
    player.WaitUntil([&] { return pig->LocalPosition().y < pigHome.y - 40 && pig->LocalPosition().x > 110; },
                     "the pig to jump down off his stump", 0.6f);
    player.Wait(0.3f);
    player.Expect(near(pig->LocalPosition(), {100, -424}) && plankAt(-12),
                  "the pig lands on the plank's end and tips it");
    player.WaitUntil([&] { return mouse->LocalPosition().y > mouseHome.y + 60; }, "the mouse to hop up a little", 1);
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // Everything must be back where it began, the plank at 12 and not -12, or the second jump
    // would start from a different scene.
    player.Expect(near(pig->LocalPosition(), {pigHome.x, pigHome.y}) && plankAt(12) &&
                      near(mouse->LocalPosition(), {mouseHome.x, mouseHome.y}),
                  "the pig back on his stump, and the mouse and the plank as they were");
    // The two apples eaten earlier still count, so this third one makes the pig heavy enough for
    // the jump that throws the mouse all the way.
    player.Drag("MiddleApple", "Pig");  // carried to him, an apple is eaten as well as dropped
    player.Wait(1);
    player.Tap("Pig");
    player.Tap("Cheese");
    player.Expect(!player.Sees("WrongMark"), "once the mouse is on its way, nothing else answers");
    player.ExpectCleared();
    player.Expect(near(mouse->LocalPosition(), {-272, 238}), "the mouse flung up to the cheese");
}

WALKTHROUGH(three_lanterns) {
    TapInTurn(player, {"West", "Middle", "East"});
    player.Expect(!player.Sees("WrongMark"), "a few taps to be no mistake yet");
    // Three taps are let pass, and this fourth one brings the mark.
    TapInTurn(player, {"West"});
    player.ExpectWrongMark();  // but round and round, two lit at most
    player.Tap("Firefly");
    player.Wait(1);
    player.Expect(Distance(Spot("Firefly").OnScreen(), Spot("Glow").OnScreen()) < 1 && player.Sees("Glow"),
                  "the firefly settles in the middle lantern, and it glows");
    // Four taps again, as many as brought the mark before; the short wait after them gives a late
    // mark time to show.
    TapInTurn(player, {"East", "East", "West", "West"});
    player.Wait(0.3f);
    player.Expect(!player.Sees("WrongMark") && Distance(Spot("Firefly").OnScreen(), Spot("Glow").OnScreen()) < 1,
                  "no mistake now that the firefly helps, and it stays put");
    player.ExpectNotCleared();
    player.Tap("Middle");
    player.ExpectCleared();
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_happy"), "her glad");
}

WALKTHROUGH(muddy_pond) {
    const auto murk = [] { return Player::Find("Mud")->Require<Image>()->color.a; };
    // Nothing is touched for six seconds, because the mud settles by itself and its alpha has to
    // drop below 0.8 before a stir can be seen to raise it.
    player.Wait(6);
    player.Expect(murk() < 0.8f, "the mud to begin to settle");
    player.Tap("Mud");
    player.ExpectWrongMark();
    player.Expect(murk() > 0.95f, "a stir to cloud the water again");
    player.ExpectNotCleared(6);
    Player::Expect(!Player::Sees("Ring"), "stirring starts the wait anew");
    // This time the water is left alone until the ring shows, since another tap on the mud would
    // cloud it again.
    player.WaitFor("Ring");
    player.Tap("Ring");
    player.ExpectCleared();
}
