// Levels in which things move by themselves and the player has to keep up.

#include "playtest/walkthrough.h"

namespace {

Vec2 PlaceOf(const Spot& spot) { return spot.OnScreen() - screen::Center(); }

/// Waits for a standing target of that name that is well out on the lawn, and takes a shot at it.
void ShootAt(LevelPlayer& player, std::string_view name) {
    for (const Ref<SceneObject>& person : player.FindAll(name)) {
        if (person->Parent()->LocalScale().y < 1 || std::abs(PlaceOf(person).x) > 200) continue;
        player.Tap(PlaceOf(person));
        return player.Wait(0.3f);
    }
    player.Frames(1);
}

/// Goes on with `play` until `isOver`, for at most a minute.
void KeepAt(const std::function<void()>& play, const std::function<bool()>& isOver, std::string_view what) {
    constexpr int kMostRounds = 3600;
    for (int round = 0; !isOver(); ++round) {
        Player::Expect(round < kMostRounds, what);
        play();
    }
}

/// Swats the fly that is nearest to the cake, or waits a moment if there is none.
void SwatNearestFly(LevelPlayer& player) {
    List<Ref<SceneObject>> flies = player.FindAll("Fly/Flying");
    std::erase_if(flies, [](const auto& fly) { return !fly->template Require<Image>()->IsEnabled(); });
    if (flies.empty()) return player.Frames(1);
    player.Tap(std::ranges::min(flies, {}, [](const auto& fly) { return Distance(PlaceOf(fly), PlaceOf("Cake")); }));
    player.Wait(0.4f);
}

void SwatUntilTheHandComes(LevelPlayer& player) {
    KeepAt([&] { SwatNearestFly(player); }, [] { return PlaceOf("Fingertip").x < 200; }, "a hand to creep in");
}

Ref<SceneObject> WaitForHamster(LevelPlayer& player) {
    Ref<SceneObject> up;
    const auto isOneUp = [&] {
        up = nullptr;
        for (const Ref<SceneObject>& hamster : player.FindAll("Hamster")) {
            if (hamster->Parent()->Require<Image>()->raycastTarget) up = hamster;
        }
        return static_cast<bool>(up);
    };
    player.WaitUntil([&] { return !isOneUp(); }, "the holes to be empty");
    player.WaitUntil(isOneUp, "a hamster to pop up");
    return up;
}

}  // namespace

WALKTHROUGH(water_cannon) {
    const auto isLost = [&] { return player.Sees("LostShield"); };
    player.ExpectWrongMark(30);
    player.ExpectRestarted();

    const auto shootEveryone = [&] { ShootAt(player, player.Sees("Honest") ? "Honest" : "Masked"); };
    KeepAt(shootEveryone, isLost, "soaking a passer-by to lose");
    player.ExpectWrongMark();
    player.ExpectRestarted();

    player.Wait(1.8f);
    player.Shot("busy");
    KeepAt([&] { ShootAt(player, "Masked"); }, [&] { return player.IsCleared() || isLost(); }, "the rogues to run out");
    player.ExpectCleared();
}

WALKTHROUGH(jelly_monsters) {
    player.Tap("Launch");
    player.Wait(4);
    player.Shot("shooting");
    player.ExpectWrongMark(30);
    player.Expect(player.Find("Score")->Require<Label>()->text == "100", "ten small monsters to be worth too little");
    player.ExpectRestarted();

    const auto mergeAllAndLeaveAt = [&](Vec2 place) {
        player.Wait(0.5f);
        player.Press({-200, 70});
        for (const Vec2& corner : {Vec2(200, 70), Vec2(200, 220), Vec2(-200, 220), place}) player.MoveTo(corner, 0.8f);
        player.Release();
        player.Expect(player.FindAll("Monster").Count() == 1, "one giant to be left");
        player.Shot("giant");
        player.Tap("Launch");
    };
    mergeAllAndLeaveAt({0, -200});
    player.ExpectWrongMark(12);  // too close to be shot down in time
    player.ExpectRestarted();
    mergeAllAndLeaveAt({-200, 220});
    player.ExpectCleared(25);
}

WALKTHROUGH(guard_the_cake) {
    player.Wait(3.5f);
    player.Shot("flies");
    player.ExpectWrongMark();
    player.ExpectRestarted();

    SwatUntilTheHandComes(player);
    player.Shot("hand");
    player.ExpectWrongMark(6);
    player.ExpectRestarted();

    SwatUntilTheHandComes(player);
    for (int slap = 0; slap < 6; ++slap) {
        player.Tap(Spot("Fingertip").Offset(80, 30));
        player.Wait(0.2f);
    }
    player.ExpectCleared();
}

WALKTHROUGH(wary_mosquito) {
    const Spot bait{60, 0};
    player.Wait(1);
    player.Tap("Mosquito");
    player.ExpectWrongMark();
    player.Wait(0.5f);
    player.Shot("missed");

    player.Hold(bait, 4);
    player.Wait(0.5f);
    player.Tap(bait);  // too late
    player.ExpectWrongMark();
    player.ExpectNotCleared();

    player.Press(bait);
    player.Wait(4);
    player.MoveTo(bait.Offset(20, 0), 0.1f);
    player.Release();
    player.Tap(bait);  // it felt the finger move
    player.ExpectNotCleared();

    player.Hold(bait, 4);
    player.Tap(bait);
    player.ExpectCleared();
}

WALKTHROUGH(stubborn_balloon) {
    const auto pushUp = [&] {
        player.Press("Lifter");
        player.MoveTo({0, 250}, 1);
        player.Wait(0.8f);
        player.Release();
    };
    const Vec2 home = PlaceOf("BigBalloon");
    player.Tap("BigBalloon");
    player.ExpectWrongMark();
    pushUp();
    player.ExpectWrongMark();
    player.ExpectNotCleared(3);
    player.Expect(Distance(PlaceOf("BigBalloon"), home) < 150, "the balloon to spring back");
    player.Drag("SoftCloud", {-220, 200});
    player.ExpectNotCleared();
    pushUp();
    player.ExpectCleared();
}

WALKTHROUGH(whack_a_hamster) {
    player.Drag("MalletHead", {-85, -330});
    player.ExpectWrongMark();
    player.Tap(WaitForHamster(player));
    player.ExpectWrongMark();
    player.Drag(WaitForHamster(player), {-250, 200});
    player.ExpectNotCleared();

    const Ref<SceneObject> hamster = WaitForHamster(player);
    player.Shot("up");
    player.Press(hamster);
    player.Wait(0.6f);
    player.MoveTo("UnderMallet");
    player.Expect(Distance(PlaceOf(hamster), PlaceOf("UnderMallet")) < 30, "to be holding the hamster that ducked");
    player.Release();
    player.ExpectCleared();
}
