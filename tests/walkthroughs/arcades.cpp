/*
 * Plays the levels that run against time: shooting, catching, charging, balancing, climbing and
 * striking. Since things move by themselves, the walkthroughs look at the scene again and again
 * and act on what they see, in place of a fixed script. Several lose on purpose first, check
 * through ExpectLost that the level starts over, and then win the fresh attempt. The loops have
 * limits, so a level that never reaches the awaited state ends in a failure and not in a hang.
 */
#include "playtest/walkthrough.h"

namespace {

/// Pixels from the middle of the screen.
Vec2 Place(const Spot& spot) { return spot.OnScreen() - screen::Center(); }

// Waits up to `patience` for the mark, then for the restart, so the caller can go on with a fresh
// level.
void ExpectLost(LevelPlayer& player, float patience) {
    player.ExpectWrongMark(patience);
    player.ExpectRestarted();
}

/// The lowest of these falling things that has not yet passed the bowl.
Ref<SceneObject> NextToLand(std::initializer_list<const char*> names) {
    Ref<SceneObject> lowest;
    for (const char* name : names) {
        for (const Ref<SceneObject>& item : Player::FindAll(name)) {
            // The bowl is held at -400, so anything below -480 is past catching. With nothing left
            // above that, the result is null.
            if (Place(item).y > -480 && (!lowest || Place(item).y < Place(lowest).y)) lowest = item;
        }
    }
    return lowest;
}

/// With the bowl in hand: goes under gifts and away from everything else, until `done`.
void CatchGifts(LevelPlayer& player, const std::function<bool()>& done) {
    // Gives up without a word after 1500 glances, so the caller has to check that `done` was
    // reached.
    for (int glance = 0; glance < 1500 && !done(); ++glance) {
        const Ref<SceneObject> next = NextToLand({"元宝", "红包", "便便", "炸弹"});
        // Above -20 there is still time, and moving early could carry the bowl under something
        // else.
        if (!next || Place(next).y > -20) {
            player.Wait(0.1f);
            continue;
        }
        const float x = Place(next).x;
        // The next thing is a gift if it is also the lowest among the gifts alone.
        const bool isGift = next == NextToLand({"元宝", "红包"});
        // Dodges to the opposite side: for a bomb at 100 the bowl goes to -240, which leaves 340
        // pixels between them.
        player.MoveTo({isGift ? x : (x > 0 ? -240.0f : 240.0f), -400}, 0.15f);
    }
}

}  // namespace

WALKTHROUGH(train_thief) {
    const auto shoot = [&](const char* name) {
        player.WaitFor(name, 20);
        player.Wait(0.3f);
        // Up to five shots, for targets that take more than one or are missed; it stops as soon as
        // the target is gone.
        for (int shot = 0; shot < 5 && Player::Sees(name); ++shot) {
            player.Tap(Spot(name).Offset(0, 20));
            player.Wait(0.15f);
        }
    };
    player.WaitFor("Taunt", 20);  // the thief gets away, and laughs at it
    ExpectLost(player, 1);
    shoot("正常人");
    ExpectLost(player, 4);
    player.Wait(1);
    // This one may or may not turn up, so it is shot only if it is there.
    if (Player::Sees("深井冰")) shoot("深井冰");
    player.Shot("range");
    player.ExpectNotCleared(1);
    shoot("正常深井冰");
    player.ExpectCleared();
    player.Expect(player.Sees("Caught"), "the thief led off by the police");
}

WALKTHROUGH(fortune_bowl) {
    // Gifts drift one way or the other as they fall, or none, and whatever is missed fades on the ground.
    struct Fall {
        Ref<SceneObject> item;
        // Where it was across the screen when first seen and when last seen.
        float from, to;
        int glances;
    };
    List<Fall> falls;
    bool lingers = false;
    const auto watch = [&] {
        for (const char* name : {"元宝", "红包", "便便", "炸弹"}) {
            for (const Ref<SceneObject>& item : Player::FindAll(name)) {
                const Vec2 at = Place(item);
                // Stays true once set, so the single check at the end covers the whole
                // walkthrough.
                lingers |= at.y < -600;
                // Placed after the line above, so bombs are still watched for lingering but do not
                // count as falling straight in the drift check.
                if (std::string_view(name) == "炸弹") continue;  // bombs fall straight
                const auto fall = std::ranges::find(falls, item, &Fall::item);
                if (fall == falls.end())
                    falls.push_back({item, at.x, at.x, 1});
                else
                    *fall = {item, fall->from, at.x, fall->glances + 1};
            }
        }
    };
    const auto drifts = [&](float least, float most) {  // pixels to the right since first seen
        return std::ranges::any_of(falls, [&](const Fall& fall) {
            // Four glances at least, so that a thing only just seen does not pass for one that
            // falls straight.
            return fall.glances >= 4 && fall.to - fall.from >= least && fall.to - fall.from <= most;
        });
    };
    const auto oneIsMissing = [&] {
        watch();
        // Four gifts of the five: either 3 and 1, or 2 and 2. The bowl must not fill up yet, as
        // the level would end.
        return (Player::Reads("3/3") && Player::Reads("1/2")) || (Player::Reads("2/3") && Player::Reads("2/2"));
    };
    const auto catchAllButOneAndRise = [&] {
        player.Wait(0.3f);
        player.Press("FortuneBowl");
        CatchGifts(player, oneIsMissing);
        Player::Expect(oneIsMissing(), "four gifts in the bowl");
        // Goes aside along the bottom first and only then up the left edge, away from the middle
        // where things fall.
        player.MoveTo({-290, -400}, 0.15f);
        player.MoveTo({-270, 230});
    };
    catchAllButOneAndRise();
    player.Release();
    player.WaitUntil([] { return Player::FindAll("炸弹").Count() >= 6; }, "a row of bombs");
    player.Wait(0.6f);
    player.Shot("bombs");
    // Lowers the bowl into the row of bombs, to lose the level with four gifts already caught.
    player.Drag("FortuneBowl", {-290, -100}, 0.4f);
    ExpectLost(player, 4);

    catchAllButOneAndRise();
    // The bombs go by under the bowl held high, and the gifts after them, drifting or not.
    const auto everyWay = [&] { return drifts(-1000, -10) && drifts(10, 1000) && drifts(-1, 1); };
    // Watches for at least 36 glances, about 3.6 seconds, and goes on until all three ways of
    // falling have been seen. After 400 glances it fails.
    for (int glance = 0; glance < 36 || !everyWay(); ++glance) {
        player.Expect(glance < 400, "the gifts to drift one way, the other, or not at all");
        player.Wait(0.1f);
        watch();
    }
    const auto wayDownIsClear = [] {
        for (const char* name : {"元宝", "红包", "便便", "炸弹"}) {
            for (const Ref<SceneObject>& item : Player::FindAll(name)) {
                // The bowl comes down at -290, so this asks for a margin of 120 pixels beside it.
                if (Place(item).x < -170) return false;
            }
        }
        return true;
    };
    player.WaitUntil(wayDownIsClear, "nothing to be falling by the bowl", 10);
    player.MoveTo({-290, -400}, 0.2f);
    CatchGifts(player, [&] {
        // Watching goes on during the last catch, so what is missed now is checked for fading too.
        watch();
        return Player::Reads("3/3") && Player::Reads("2/2");
    });
    player.Release();
    player.Expect(!lingers, "what is missed to fade on the ground");
    player.ExpectCleared();
}

WALKTHROUGH(biggest_fish) {
    // A fish coming in is seen only once it is in the sea, not on the rocks beside it.
    Vec2 edge;
    const auto atEdge = [&]() -> Ref<SceneObject> {
        for (const Ref<SceneObject>& fish : player.Find("OpenWater")->Children()) {
            const Rect bounds = fish->WorldBounds();
            // The point where the sea ends, at the height of this fish. Each fish looked at
            // overwrites it, so it is only meaningful right after a fish has been returned.
            edge = Vec2(Spot(348, 0).OnScreen().x, Spot(fish).OnScreen().y);
            if (fish->IsActiveInHierarchy() && fish->GetComponent<Image>() &&
                Rect{Camera::WorldToScreen(bounds.min), Camera::WorldToScreen(bounds.max)}.Contains(edge))
                return fish;
        }
        return nullptr;
    };
    player.WaitUntil([&] { return atEdge() != nullptr; }, "a fish to come in", 12);
    // A hit test finds what a finger would touch there: nothing, or something other than the fish,
    // if the fish is properly masked.
    const Ref<SceneObject> under = input::HitTest(edge);
    player.Expect(!under || under != atEdge(), "the fish to be hidden outside the sea");
    player.ExpectNotCleared(4);
    player.Shot("shoal");
    player.Tap("Puffer");
    player.ExpectWrongMark();
    // The weed has to reach the fish first; the tap that wins goes to "Puffed", which is there
    // only afterwards.
    player.Drag("LooseWeed", "Puffer");
    player.ExpectNotCleared(1);
    player.Tap("Puffed");
    player.ExpectCleared();
}

WALKTHROUGH(wobbly_charger) {
    const auto chargeTo = [&](int percent) {
        player.PressPinch("Handset");
        // Reads the number off the screen, and since it waits for at least `percent`, the release
        // can come slightly above it.
        player.WaitUntil([=] { return ParseInt(Player::Find("Charge")->Require<Label>()->text) >= percent; }, "charge");
        player.Release();
    };
    for (const char* end : {"LeftEnd", "RightEnd"}) {
        player.Hold(end, 1);
        player.ExpectWrongMark();
        player.Expect(player.Reads("另一头翘起来了"), "the other end to lift");
        // Lets the message from the first end go, so that the second end has to bring up its own.
        player.Wait(2);
    }
    // Past 100 the level is lost; letting go at 85 is harmless but not enough, and 94 clears it.
    chargeTo(101);
    ExpectLost(player, 2);
    player.Wait(0.5f);
    chargeTo(85);
    player.Expect(player.Reads("%") && !player.Sees("Grumble"),
                  "the screen reads a percentage, and letting go is fine");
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
    // Turns an angle of 350 into -10, so the sign tells the side he leans to.
    const auto tilt = [] { return DeltaAngle(0, Player::Find("Sleeper")->LocalAngle()); };
    float last = tilt();
    const auto isTipping = [&] {
        // Also true once the walk is over, so the wait ends there too and the loop below can
        // leave.
        if (player.IsCleared() || !Player::Sees("Sleeper") || !Player::Sees("LeanLeft")) return true;
        const float now = tilt();
        // Beyond 15 degrees and growing: from 16 to 18 calls for a lean, from 18 to 16 does not,
        // as he is already swinging back.
        const bool further = std::abs(now) > kSafeTilt && std::abs(now) > std::abs(last);
        last = now;
        return further;
    };
    for (int lean = 0; lean < 60; ++lean) {
        player.WaitUntil(isTipping, "the sleeper to tip over");
        if (player.IsCleared() || !Player::Sees("Sleeper") || !Player::Sees("LeanLeft")) break;
        // Leans against the tilt: a positive angle is answered on the right, any other on the
        // left.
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
    // Ten taps in three seconds hurry the sheep up; the same start without them was lost above.
    for (int heave = 0; heave < 10; ++heave) {
        player.Tap("Climber");
        player.Wait(0.3f);
    }
    player.ExpectCleared();
    player.DrumOnThroughWinScreen("ClimberLook");  // where he lands
}

WALKTHROUGH(damp_match) {
    // Either way along the box.
    const auto strike = [&](float seconds, const char* from = "StrikerLeft", const char* to = "StrikerRight") {
        // Points outward from the end where the stroke begins, so the run-up and the overshoot
        // mirror each other in both directions.
        const float side = std::string_view(from) == "StrikerLeft" ? -1 : 1;
        player.Press("MatchHead");
        player.MoveTo(Spot(from).Offset(side * 40, 200));
        // Comes down 20 pixels outside the box, so that the next move crosses the whole striker at
        // an even speed.
        player.MoveTo(Spot(from).Offset(side * 20, 0));
        player.MoveTo(Spot(to).Offset(-side * 20, 0), seconds);
        player.Release();
        player.Wait(0.7f);
    };
    player.Drag("MatchHead", "Wick");  // an unlit match lights no candle
    player.ExpectNotCleared(1);
    // As fast as the stroke that works later, so only the damp can be the reason that it fails.
    strike(0.25f);
    player.ExpectWrongMark();
    player.Expect(player.Reads("湿的划不着呀"), "the match to be too damp");
    player.Drag("MatchHead", "WarmSun");
    player.Wait(1);
    // Ten times slower than the others; the match is dry by now, so this one fails for its speed.
    strike(2.5f);
    Player::Expect(!Player::Sees("MatchFlame"), "a slow stroke lights nothing");
    strike(0.25f, "StrikerRight", "StrikerLeft");
    player.Expect(player.Sees("MatchFlame"), "the match to light");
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
            // Too near means less than 200 pixels across and less than 120 up or down. With no
            // mark showing the answer is false, so it has to be asked while the mark is up.
            if (std::abs(apart.x) < 200 && std::abs(apart.y) < 120) return true;
        }
        return false;
    };
    player.Expect(!covered("Refusal"), "the fish's reply is not under the mark");
    player.Wait(1);
    player.Expect(Player::Reads("不爱吃"), "and it stays up after the mark");
    player.Hold("Tank", 1.5f);
    player.ExpectNotCleared();
    // Three seconds in the water, but on the move, which does not draw the fish.
    player.Drag("Tank", Spot("Tank").Offset(200, 0), 3);
    player.ExpectNotCleared();
    // Held still in the water, the finger leaves a trail of scent, and the fish comes out of its cave for it.
    player.Press("Tank");
    player.Wait(1);
    player.Expect(std::ranges::any_of(Player::FindComponents<Particles>(),
                                      [](const Ref<Particles>& scent) { return scent->Count() > 0; }),
                  "scent to drift up from the finger");
    // With the second above this makes 2.6 seconds of holding still, where 1.5 were not enough.
    player.Wait(1.6f);
    player.Release();
    player.ExpectCleared();
    player.Expect(Player::Sees("Piranha") && !Player::Sees("Lurking"), "the eyes in the cave were the piranha's");
}
