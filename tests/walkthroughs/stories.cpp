#include "playtest/walkthrough.h"

namespace {

void TapAndWait(LevelPlayer& player, const char* name, int times, float seconds) {
    for (int tap = 0; tap < times; ++tap) {
        player.Tap(name);
        player.Wait(seconds);
    }
}

void ExpectLost(LevelPlayer& player) {
    player.ExpectWrongMark(6);
    player.ExpectRestarted();
    player.Wait(1);
}

}  // namespace

WALKTHROUGH(four_fry) {
    player.Tap({0, 230});
    player.ExpectWrongMark();
    player.Tap("WeedRing");
    player.Tap("JarRing");
    TapAndWait(player, "BlueFish", 3, 1.1f);
    TapAndWait(player, "MotherFish", 3, 0.1f);
    Player::Expect(!Player::Sees("Brood"), "presses under a rising bubble do not count");
    player.Wait(1);
    TapAndWait(player, "MotherFish", 2, 1.1f);
    player.Tap("UpperRing");
    player.Tap("MotherFish");
    player.Tap("UpperRing");
    player.ExpectNotCleared();
    player.Tap("LowerRing");
    player.ExpectCleared();
}

WALKTHROUGH(growing_lamb) {
    const auto feed = [&](const char* grass) {
        player.Drag(grass, "Trough");
        player.Wait(0.6f);
    };
    const auto bumps = [] { return Player::Reads("顶到头"); };
    feed("Thatch");
    feed("LeftGrass");
    player.Expect(!bumps(), "a small lamb to have room to grow");
    feed("MiddleGrass");
    player.Expect(Player::Sees("Cramped") && bumps(), "the lamb to bump its head on the roof");
    feed("RightGrass");
    Player::Expect(Player::Sees("Cramped") && Player::Sees("Thatch"), "the roof stops the lamb growing");
    player.Shot("cramped");
    ExpectLost(player);
    for (const char* grass : {"RightGrass", "LeftGrass", "Thatch"}) feed(grass);
    player.ExpectNotCleared();
    feed("MiddleGrass");
    player.ExpectCleared();
}

WALKTHROUGH(card_cheats) {
    // The king goes from one cheat's hand to the other's.
    player.WaitUntil([] { return Player::Find("PalmedCard")->LocalPosition().x > 90; }, "the king to be passed", 4);
    player.Tap("MiddleCard");
    player.Wait(0.3f);
    player.Shot("liar");
    player.ExpectWrongMark();
    player.Hold("LeftCheat", 0.5f);
    player.Hold("RightCheat", 0.5f);
    player.Tap("MiddleCard");
    player.ExpectWrongMark();
    player.Pin("LeftCheat");
    player.Pin("RightCheat");
    player.Wait(0.5f);
    player.Key(ControlKey::LiftPinned);
    // The king drops out onto the table, and the cheats are sorry.
    player.WaitUntil([] { return Player::Sees("Returned") && Player::Find("Returned")->LocalPosition().y < -200; },
                     "the king to fall onto the table", 1.5f);
    player.Expect(player.Find("LeftCheat")->GetComponent<Image>()->sprite == Sprite::Load("people/rogue_sad"),
                  "the cheats to look sorry");
    player.Wait(0.7f);
    player.Tap("LeftCard");
    player.ExpectWrongMark();
    player.Tap("MiddleCard");
    player.ExpectCleared();
}

WALKTHROUGH(look_a_saucer) {
    const Spot wayOut(-130, -40);
    player.Tap(wayOut);
    player.Wait(1.2f);
    player.Drag("Caller", Spot("Caller").Offset(-300, 0), 0.1f);
    player.ExpectWrongMark();
    player.Wait(1);
    const auto x = [](const char* name) { return Spot(name).OnScreen().x; };
    Player::Expect(std::abs(x("Blocker") - x("Caller")) < 12, "the rogue keeps step");
    player.Shot("blocked");
    player.Tap(Spot("Blocker").Offset(0, 90));  // his face, over the boy's head
    player.ExpectWrongMark();
    player.Tap({130, -40});
    player.ExpectNotCleared(3);
    // Flown on past the doorway, the saucer is out of sight behind the wall, and a tap there finds nothing.
    player.WaitUntil([&] { return x("Saucer") < screen::Center().x - 235; }, "the saucer to fly behind the wall");
    player.Tap(Spot("Saucer").Offset(-20, 0));
    player.Wait(0.5f);
    player.Expect(!player.Sees("Calling"), "no call for a saucer out of sight");
    player.WaitUntil([&] { return x("Saucer") < screen::Center().x - 100; }, "the saucer to fly clear of the cloud");
    // An unhurried tap near its tail: the saucer flies on from under the finger before it lifts.
    player.Hold(Spot("Saucer").Offset(40, 0), 0.3f);
    player.Wait(0.7f);
    player.Shot("call");
    player.ExpectNotCleared(3);
    player.Tap(wayOut);
    player.ExpectCleared();
}

WALKTHROUGH(ceiling_hen) {
    TapAndWait(player, "HopRight", 3, 0.7f);
    ExpectLost(player);
    player.Tap("HopRight");
    player.Key(ControlKey::UpsideDown);
    player.Wait(1.5f);
    TapAndWait(player, "HopLeft", 2, 0.7f);
    Player::Expect(Player::Find("Hen")->LocalPosition().x < -250, "one press turns the hen and the next takes it back");
    player.Shot("ceiling");
    TapAndWait(player, "HopRight", 4, 1);
    player.ExpectNotCleared();
    player.Key(ControlKey::Upright);
    player.ExpectCleared();
}

WALKTHROUGH(rotten_bridge) {
    // Dragged or tapped, 小明 stays in his seat, and that is said.
    player.Drag("Passenger", "Landing");
    player.WaitFor("Belted", 1);
    player.Shot("belted");
    player.Wait(2);
    player.Tap("Passenger");
    player.Wait(2);
    Player::Expect(Player::Sees("Car/Passenger"), "without a hold the boy stays in the car");
    player.Tap("Drive");
    // The rotten bridge gives way under the car; all that falls sinks into the river, none of it below the picture.
    const auto fallenOut = [] {
        for (float x = -330; x <= 330; x += 15) {
            const Ref<SceneObject> hit = input::HitTest(Spot(x, -364).OnScreen());
            if (hit && (hit->Name() == "LeftSpan" || hit->Name() == "RightSpan")) return true;
        }
        return false;
    };
    for (int look = 0; look < 70; ++look) {
        player.Wait(0.05f);
        player.Expect(!fallenOut(), "the broken bridge to fall into the river, not out of the picture");
        if (look == 45) player.Shot("fall");
    }
    ExpectLost(player);
    // Lifted, but let go over the river, he goes back with a word.
    player.Press("Passenger");
    player.Wait(1.2f);
    player.MoveTo(Spot("Landing").Offset(-240, 0));
    player.Release();
    player.WaitFor("FlewBack", 1);
    player.Wait(1);
    const auto carryAcross = [&] {
        player.Press("Passenger");
        player.Wait(1.2f);
        player.MoveTo("Landing");
        player.Release();
        player.Expect(!Player::Sees("FlewBack"), "no word of going back when he is let go on the far bank");
        player.WaitFor("Arrived", 2);
        player.Expect(Player::Sees("FarBank/Flag"), "the flag of the far bank to stand there still");
        player.Expect(!Player::Sees("Drive"), "no car to drive once he is across");
        player.Wait(1.5f);
    };
    carryAcross();
    const auto skaterX = [] { return Player::Find("Skater")->LocalPosition().x; };
    // A steady hold tips the phone steeply through the gentle slopes, and the board rolls without a word of them.
    player.HoldKey(ControlKey::TiltRight, 0.6f);
    player.WaitUntil([&] { return skaterX() > -150; }, "the board rolling once the phone is tipped steeply", 3);
    for (int look = 0; look < 30; ++look) {
        player.Wait(0.05f);
        player.Expect(!Player::Sees("TooFlat"), "no word of too gentle a slope while the board rolls");
    }
    player.Key(ControlKey::Rest);
    player.Tap("ResetButton");
    player.ExpectRestarted();
    player.Wait(1);
    if (player.Sees("AdClose")) player.Tap("AdClose");
    player.Wait(0.5f);
    carryAcross();
    player.Shot("far_bank");
    player.Tap("Skater");
    player.Expect(Player::Reads("路太平"), "a push on the flat road does not move him");
    // Tipped a little, the road is still too flat for the board, and he says so.
    player.HoldKey(ControlKey::TiltRight, 0.25f);
    player.WaitFor("TooFlat", 1);
    player.Shot("too_flat");
    player.Wait(1);
    player.Expect(skaterX() < -195, "no roll on a gentle slope");
    // Tipped steeply, the board rolls, until the box stops it.
    player.HoldKey(ControlKey::TiltRight, 0.5f);
    player.WaitUntil([&] { return skaterX() > -150; }, "the board rolling once the phone is tipped steeply", 3);
    player.WaitFor("InTheWay", 10);
    player.ExpectNotCleared(1);
    // Let go on its way up, the box settles on whichever is nearer, the road or the grass behind it, and never
    // hangs in the air; on the grass it is out of his way.
    const auto boxY = [] { return Player::Find("Box")->LocalPosition().y; };
    const float roadY = boxY();
    player.Drag("Box", Spot("Box").Offset(0, 25));
    player.Wait(0.5f);
    player.Expect(std::abs(boxY() - roadY) < 1, "the box to drop back onto the road");
    player.ExpectNotCleared(1);
    player.Drag("Box", Spot("Box").Offset(0, 55));
    player.Wait(0.3f);
    player.Expect(std::abs(boxY() - roadY - 80) < 1, "the box to sit on the grass");
    player.Shot("box_lifted");
    player.ExpectCleared();
    player.Expect(Distance(Spot("CorrectMark").OnScreen(), Spot("Girl").OnScreen()) < 150, "the check by 小美");
    player.WaitUntil([] { return Player::Reads("下一关"); }, "the win screen");
    player.Wait(1);
    player.Expect(!Player::Reads("拿正"), "no note of the phone over the win screen");
}

WALKTHROUGH(spring_to_cloud) {
    constexpr float kWeak = 0.6f, kMiddling = 1.5f, kStrong = 2.1f;
    const auto lowerStage = [&] {
        player.Drag("Stage", Spot("Stage").Offset(0, -150), 0.8f);
        player.Wait(0.3f);
    };
    player.Hold("Charge", kMiddling);
    ExpectLost(player);
    for (const float seconds : {kWeak, kStrong}) {
        lowerStage();
        player.Hold("Charge", seconds);
        ExpectLost(player);
    }
    lowerStage();
    player.Shot("lowered");
    player.Press("Charge");
    player.Wait(kMiddling);
    const float gauge = player.Find("Strength")->Require<Slider>()->value;
    player.Expect(std::abs(gauge - kMiddling / 2) < 0.05f, "the gauge filled as far as it was held");
    player.Release();
    player.ExpectCleared();
}
