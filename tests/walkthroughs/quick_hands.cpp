// Levels in which things move by themselves and the player has to keep up.

#include <map>

#include "playtest/walkthrough.h"

namespace {

Vec2 PlaceOf(const Spot& spot) { return spot.OnScreen() - screen::Center(); }

/// Waits for a target of that name that is well out on the lawn, or for `isOver`, and clicks at where the target was
/// seen, walking or not. The water lands at once, before the target is out of its reach.
void ShootAt(LevelPlayer& player, std::string_view name, const std::function<bool()>& isOver) {
    std::optional<Vec2> seen;
    const auto seeOne = [&] {
        for (const Ref<SceneObject>& person : Player::FindAll(name)) {
            if (person->Parent()->LocalScale().y >= 1 && std::abs(PlaceOf(person).x) <= 200) seen = PlaceOf(person);
        }
        return seen || isOver();
    };
    player.WaitUntil(seeOne, "someone to shoot at", 60);
    if (!seen) return;
    player.Hold(*seen, 0.15f);
    const auto hasLanded = [&] {
        return std::ranges::any_of(Player::FindAll("Splash"),
                                   [](const auto& splash) { return splash->template Require<Image>()->IsEnabled(); });
    };
    player.Expect(hasLanded() || isOver(), "the water to have landed by the time the finger is up");
    player.Shot("splash");
    player.Wait(0.3f);
}

/// Whether the lawn has a blade of grass drawn where a head may pass: anywhere along a lane, from the chin to the top
/// of the head, where the gap under a chin would let it show.
bool GrassWhereHeadsPass() {
    const Ref<SceneObject> park = Player::Find("Park");
    const Texture& lawn = park->Require<Image>()->sprite->Pixels();
    for (const char* lane : {"1", "2", "3", "4"}) {
        const Vec2 left = Spot(std::string("Left") + lane).OnScreen(),
                   right = Spot(std::string("Right") + lane).OnScreen();
        for (float x = left.x; x <= right.x; x += 2) {
            for (float y = left.y + 60; y <= left.y + 141; y += 2) {
                const Color seen = lawn.Sample(*park->ScreenToLocal({x, y}) / park->Size() + park->Pivot());
                if (seen.r < 0.5f && seen.g > 0.5f && seen.b < 0.5f) return true;
            }
        }
    }
    return false;
}

/// Goes on with `play` until `isOver`, for at most a minute.
void KeepAt(const std::function<void()>& play, const std::function<bool()>& isOver, std::string_view what) {
    constexpr int kMostRounds = 3600;
    for (int round = 0; !isOver(); ++round) {
        Player::Expect(round < kMostRounds, what);
        play();
    }
}

/// Waits for a fly, or for the hand, and swats the fly that is nearest to the cake.
void SwatNearestFly(LevelPlayer& player, const std::function<bool()>& isOver) {
    List<Ref<SceneObject>> flies;
    const auto seeOne = [&] {
        flies = player.FindAll("Fly/Flying");
        std::erase_if(flies, [](const auto& fly) { return !fly->template Require<Image>()->IsEnabled(); });
        return !flies.empty() || isOver();
    };
    player.WaitUntil(seeOne, "a fly", 60);
    if (flies.empty()) return;
    const Vec2 nearest =
        PlaceOf(std::ranges::min(flies, {}, [](const auto& fly) { return Distance(PlaceOf(fly), PlaceOf("Cake")); }));
    player.Hold(nearest, 0.3f);  // unhurried: the fly flies on before the finger lifts
    player.Wait(0.4f);
}

void SwatUntilTheHandComes(LevelPlayer& player) {
    const auto isNear = [] { return PlaceOf("Fingertip").x < 200; };
    KeepAt([&] { SwatNearestFly(player, isNear); }, isNear, "a hand to creep in");
}

/// What of a hamster shows above its hole: the window over the hole hides the rest, if it clips.
Rect ShownOf(const Ref<SceneObject>& hamster) {
    const Rect drawn = Player::ScreenRect(hamster->Child(0));
    const Ref<SceneObject> window = hamster->Parent();
    return window->GetComponent<RectClip>() ? drawn.Intersection(Player::ScreenRect(window)) : drawn;
}

/// How much of a hamster shows above its hole, from 0 to 1.
float ShareShown(const Ref<SceneObject>& hamster) {
    return std::max(0.0f, ShownOf(hamster).Size().y) / Player::ScreenRect(hamster->Child(0)).Size().y;
}

/// Waits until a hamster is seen to stand wholly out of its hole and to have stopped there, as it does for a moment
/// before it ducks. Each rises alike, so a player sees the stop coming.
Ref<SceneObject> WaitForHamster(LevelPlayer& player) {
    constexpr int kStillFrames = 3;
    constexpr float kStill = 0.2f;
    const auto shown = ShareShown;
    std::map<const SceneObject*, List<float>> heights;
    Ref<SceneObject> up;
    const auto isOneUp = [&] {
        up = nullptr;
        for (const Ref<SceneObject>& hamster : Player::FindAll("Hamster")) {
            List<float>& seen = heights[hamster.Get()];
            seen.push_back(Player::ScreenRect(hamster->Child(0)).min.y);
            if (seen.Count() > kStillFrames) seen.erase(seen.begin());
            const auto [low, high] = std::ranges::minmax(seen);
            if (shown(hamster) > 0.99f && seen.Count() == kStillFrames && high - low < kStill) up = hamster;
        }
        return static_cast<bool>(up);
    };
    player.WaitUntil([&] { return std::ranges::none_of(Player::FindAll("Hamster"), shown); }, "the holes to be empty");
    player.WaitForCue(isOneUp, "a hamster to stand out of its hole");
    return up;
}

}  // namespace

WALKTHROUGH(water_cannon) {
    player.Expect(player.Reads("脸一红，就要闹事"), "the question to say what a red face means");
    player.Expect(!GrassWhereHeadsPass(), "the lawn to keep its grass clear of the faces");
    const auto isLost = [&] { return player.Sees("LostShield"); };
    player.ExpectWrongMark(30);
    player.ExpectRestarted();

    // Only at passers-by: a quick cannon can soak every rogue before one comes along.
    KeepAt([&] { ShootAt(player, "Honest", isLost); }, isLost, "soaking a passer-by to lose");
    player.ExpectWrongMark();
    player.ExpectRestarted();

    player.Wait(1.8f);
    player.Shot("busy");
    const auto isOver = [&] { return player.IsCleared() || isLost(); };
    KeepAt([&] { ShootAt(player, "Masked", isOver); }, isOver, "the rogues to run out");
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
        player.Expect(player.Find("Monster")->LocalPosition().y <= 120.5f, "the giant held below the top of the sky");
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
    const List<Ref<SceneObject>> flying = player.FindAll("Fly/Flying");
    player.Expect(!flying.empty(), "flies at the cake");
    const Ref<SceneObject> wings = flying[0];
    const float angle = wings->LocalAngle();
    player.Frames(2);
    player.Expect(wings->LocalAngle() != angle, "the flies to flap");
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
    const Vec2 firstSeen = Spot("Mosquito").OnScreen();
    player.Wait(1);
    player.Expect(Distance(Spot("Mosquito").OnScreen(), firstSeen) > 20, "the mosquito to flit about");
    player.Tap("Mosquito");
    player.ExpectWrongMark();
    player.Expect(player.Reads("专叮不动的人"), "小明 to say it bites only who keeps still");
    player.Wait(0.5f);
    player.Shot("missed");

    player.Hold(bait, 1);  // given up before it came
    player.Wait(0.2f);
    player.Expect(!player.Sees("WrongMark"), "a press held a while to be no slap");
    player.Wait(1);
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
    const Vec2 home = PlaceOf("BigBalloon");
    const auto pushUp = [&] {
        player.Press("Lifter");
        player.MoveTo({0, 250}, 1);
        if (player.Sees("BigBalloon")) player.Expect(PlaceOf("BigBalloon").y > home.y + 100, "the lifter pushes it up");
        player.Wait(0.8f);
        player.Release();
    };
    const List<Ref<SceneObject>> crowd = player.FindAll("SmallBalloon");
    player.Expect(crowd.Count() == 9, "a crowd of small balloons");
    const Vec2 drifter = PlaceOf(crowd[0]);
    player.Tap("BigBalloon");
    player.ExpectWrongMark();
    pushUp();
    player.ExpectWrongMark();
    player.ExpectNotCleared(3);
    player.Expect(Distance(PlaceOf("BigBalloon"), home) < 150, "the balloon to spring back");
    player.Expect(Distance(PlaceOf(crowd[0]), drifter) > 10, "the small balloons drift about");
    player.Drag("SoftCloud", {-330, 200});
    player.Expect(PlaceOf("SoftCloud").x > -235, "the cloud stays in the sky");
    player.ExpectNotCleared();
    pushUp();
    player.ExpectCleared();
    player.Expect(!player.Sees("WrongMark"), "no mark for the lifter reaching the top, once the balloon has burst");
}

WALKTHROUGH(whack_a_hamster) {
    player.Drag("MalletHead", {-85, -330});
    player.ExpectWrongMark();
    player.Tap({0, -455});  // the grass below the holes
    player.ExpectWrongMark();
    player.Tap(WaitForHamster(player));
    player.ExpectWrongMark();
    player.Drag(WaitForHamster(player), {-250, 200});
    player.ExpectNotCleared();

    const Ref<SceneObject> hamster = WaitForHamster(player);
    player.Shot("up");
    player.Press(hamster);
    player.Wait(0.6f);
    player.MoveTo({-250, 200});
    player.Expect(Distance(PlaceOf(hamster), {-250, 200}) < 30, "to be holding the hamster that ducked");
    player.Release();
    player.ExpectNotCleared();

    // A hamster still on its way up cannot be caught yet: the finger that lands on it holds nothing.
    Ref<SceneObject> rising;
    player.WaitUntil([] { return std::ranges::none_of(Player::FindAll("Hamster"), ShareShown); },
                     "the holes to be empty");
    player.WaitUntil(
        [&] {
            rising = nullptr;
            for (const Ref<SceneObject>& one : Player::FindAll("Hamster")) {
                if (ShareShown(one) > 0.2f) rising = one;
            }
            return static_cast<bool>(rising);
        },
        "a hamster on its way up");
    player.Press(Vec2(ShownOf(rising).Center() - screen::Center()));
    constexpr float kStandingY = -13;
    player.Expect(std::abs(rising->LocalPosition().y - kStandingY) > 1, "to press the hamster before it stands still");
    player.MoveTo({-250, 200});
    player.Expect(Distance(PlaceOf(rising), {-250, 200}) > 100, "the rising hamster not to come with the finger");
    player.Release();
    player.ExpectNotCleared();

    // Caught as soon as it is seen to stand still, it is brought under the mallet.
    const Ref<SceneObject> caught = WaitForHamster(player);
    player.Drag(caught, "UnderMallet");
    player.Expect(Distance(PlaceOf(caught), PlaceOf("UnderMallet")) < 30, "to be holding the hamster at the top");
    player.ExpectCleared();
}
