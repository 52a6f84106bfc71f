#include "playtest/walkthrough.h"

namespace {

/// Pixels from the middle of the screen.
Vec2 Place(const Spot& spot) { return spot.OnScreen() - screen::Center(); }

void ExpectLost(LevelPlayer& player, float patience) {
    player.ExpectWrongMark(patience);
    player.ExpectRestarted();
}

/// The lowest of these falling things that has not yet passed the bowl.
Ref<SceneObject> NextToLand(std::initializer_list<const char*> names) {
    Ref<SceneObject> lowest;
    for (const char* name : names) {
        for (const Ref<SceneObject>& item : Player::FindAll(name)) {
            if (Place(item).y > -480 && (!lowest || Place(item).y < Place(lowest).y)) lowest = item;
        }
    }
    return lowest;
}

/// With the bowl in hand: goes under gifts and away from everything else, until `done`.
void CatchGifts(LevelPlayer& player, const std::function<bool()>& done) {
    for (int glance = 0; glance < 1500 && !done(); ++glance) {
        const Ref<SceneObject> next = NextToLand({"元宝", "红包", "便便", "炸弹"});
        if (!next || Place(next).y > -20) {
            player.Wait(0.1f);
            continue;
        }
        const float x = Place(next).x;
        const bool isGift = next == NextToLand({"元宝", "红包"});
        player.MoveTo({isGift ? x : (x > 0 ? -240.0f : 240.0f), -400}, 0.15f);
    }
}

}  // namespace

WALKTHROUGH(train_thief) {
    const auto shoot = [&](const char* name) {
        player.WaitFor(name, 20);
        player.Wait(0.3f);
        for (int shot = 0; shot < 5 && Player::Sees(name); ++shot) {
            player.Tap(Spot(name).Offset(0, 20));
            player.Wait(0.15f);
        }
    };
    ExpectLost(player, 20);  // the thief gets away
    shoot("正常人");
    ExpectLost(player, 4);
    player.Wait(1);
    if (Player::Sees("深井冰")) shoot("深井冰");
    player.Shot("range");
    player.ExpectNotCleared(1);
    shoot("正常深井冰");
    player.ExpectCleared();
}

WALKTHROUGH(fortune_bowl) {
    const auto oneIsMissing = [] {
        return (Player::Reads("3/3") && Player::Reads("1/2")) || (Player::Reads("2/3") && Player::Reads("2/2"));
    };
    const auto catchAllButOneAndRise = [&] {
        player.Wait(0.3f);
        player.Press("FortuneBowl");
        CatchGifts(player, oneIsMissing);
        Player::Expect(oneIsMissing(), "four gifts in the bowl");
        player.MoveTo({-290, -400}, 0.15f);
        player.MoveTo({-270, 230});
    };
    catchAllButOneAndRise();
    player.Release();
    player.WaitUntil([] { return Player::FindAll("炸弹").Count() >= 6; }, "a row of bombs");
    player.Wait(0.6f);
    player.Shot("bombs");
    player.Drag("FortuneBowl", {-290, -100}, 0.4f);
    ExpectLost(player, 4);

    catchAllButOneAndRise();
    player.Wait(3.6f);
    player.MoveTo({-290, -400}, 0.2f);
    CatchGifts(player, [] { return Player::Reads("3/3") && Player::Reads("2/2"); });
    player.Release();
    player.ExpectCleared();
}

WALKTHROUGH(biggest_fish) {
    player.ExpectNotCleared(4);
    player.Shot("shoal");
    player.Tap("Puffer");
    player.ExpectWrongMark();
    player.Drag("LooseWeed", "Puffer");
    player.ExpectNotCleared(1);
    player.Tap("Puffed");
    player.ExpectCleared();
}

WALKTHROUGH(wobbly_charger) {
    const auto chargeTo = [&](int percent) {
        player.PressPinch("Handset");
        player.WaitUntil([=] { return ParseInt(Player::Find("Charge")->Require<Label>()->text) >= percent; }, "charge");
        player.Release();
    };
    player.Hold("LeftEnd", 1);
    player.ExpectWrongMark();
    chargeTo(101);
    ExpectLost(player, 2);
    player.Wait(0.5f);
    chargeTo(85);
    player.ExpectNotCleared();
    chargeTo(94);
    player.ExpectCleared();
}

WALKTHROUGH(sleepwalker) {
    player.ExpectNotCleared();
    player.Tap("SetOff");
    player.Wait(0.5f);
    // Toward the inner end of the button, where a thumb drumming left and right lands as often as in its middle.
    const Vec2 leaning = Spot("LeanLeft").Offset(60, 0).OnScreen() - screen::Center();
    player.Tap(leaning);
    ExpectLost(player, 5);
    player.Tap(leaning);
    player.Expect(player.Sees("SetOff") && !player.Sees("LeanLeft"), "one lean too many does not set him off again");
    player.Wait(0.5f);
    player.Tap("SetOff");
    player.Wait(0.3f);
    player.Shot("walking");
    // Leans him back whenever he is seen tipping further over.
    constexpr float kSafeTilt = 15;
    const auto tilt = [] { return DeltaAngle(0, Player::Find("Sleeper")->LocalAngle()); };
    float last = tilt();
    const auto isTipping = [&] {
        if (player.IsCleared() || !Player::Sees("Sleeper") || !Player::Sees("LeanLeft")) return true;
        const float now = tilt();
        const bool further = std::abs(now) > kSafeTilt && std::abs(now) > std::abs(last);
        last = now;
        return further;
    };
    for (int lean = 0; lean < 60; ++lean) {
        player.WaitUntil(isTipping, "the sleeper to tip over");
        if (player.IsCleared() || !Player::Sees("Sleeper") || !Player::Sees("LeanLeft")) break;
        player.Tap(tilt() > 0 ? "LeanRight" : "LeanLeft");
    }
    player.ExpectCleared();
    player.DrumOnThroughWinScreen(leaning);
}

WALKTHROUGH(slippery_pole) {
    player.ExpectNotCleared();
    player.Drag("Hay", "PoleFoot");
    ExpectLost(player, 8);  // the sheep is too slow
    player.Wait(0.5f);
    player.Drag("Hay", "PoleFoot");
    for (int heave = 0; heave < 10; ++heave) {
        player.Tap("Climber");
        player.Wait(0.3f);
    }
    player.ExpectCleared();
    player.DrumOnThroughWinScreen("ClimberLook");  // where he lands
}

WALKTHROUGH(damp_match) {
    const auto strike = [&](float seconds) {
        player.Press("MatchHead");
        player.MoveTo({-320, -130});
        player.MoveTo(Spot("StrikerLeft").Offset(-20, 0));
        player.MoveTo(Spot("StrikerRight").Offset(20, 0), seconds);
        player.Release();
        player.Wait(0.7f);
    };
    strike(0.25f);
    player.ExpectWrongMark();
    player.Drag("MatchHead", "WarmSun");
    player.Wait(1);
    strike(2.5f);
    Player::Expect(!Player::Sees("MatchFlame"), "a slow stroke lights nothing");
    strike(0.25f);
    player.Drag("MatchHead", "Wick");
    player.ExpectCleared();
}

WALKTHROUGH(picky_piranha) {
    player.Drag("BaitCake", "Tank");
    player.ExpectWrongMark();
    player.Shot("refused");
    const auto covered = [](const char* object) {
        for (const Ref<SceneObject>& mark : Player::FindAll("WrongMark")) {
            const Vec2 apart = Spot(mark).OnScreen() - Spot(object).OnScreen();
            if (std::abs(apart.x) < 200 && std::abs(apart.y) < 120) return true;
        }
        return false;
    };
    player.Expect(!covered("Refusal"), "the fish's reply is not under the mark");
    player.Wait(1);
    player.Expect(Player::Reads("不爱吃"), "and it stays up after the mark");
    player.Hold("Tank", 1.5f);
    player.ExpectNotCleared();
    player.Drag("Tank", Spot("Tank").Offset(200, 0), 3);
    player.ExpectNotCleared();
    // Held still in the water, the finger leaves a trail of scent, and the fish comes out of its cave for it.
    player.Press("Tank");
    player.Wait(1);
    player.Expect(std::ranges::any_of(Player::FindComponents<Particles>(),
                                      [](const Ref<Particles>& scent) { return scent->Count() > 0; }),
                  "scent to drift up from the finger");
    player.Wait(1.6f);
    player.Release();
    player.ExpectCleared();
    player.Expect(Player::Sees("Piranha") && !Player::Sees("Lurking"), "the eyes in the cave were the piranha's");
}
