/*
 * Checks tweens, sequences, tween components and clips by running simulated time and comparing
 * values on the way and at the end. A tween plays from the moment it is made, without a call to
 * start it, so a test makes one and waits. Note records in `notes` which callbacks ran and in what
 * order.
 */
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    Action Note(std::string line) {
        return [this, line] { notes.push_back(line); };
    }
    float X() const { return thing->LocalPosition().x; }

    List<std::string> notes;
    Ref<SceneObject> thing = SceneObject::Create("Thing", canvas);
};

TEST_F(TweenTest, EachKindPassesItsMiddleAndEndsExactly) {
    struct Case {
        const char* name;
        std::function<Tween(Ref<SceneObject>)> make;
        Vec2 middle, end;
    };
    // Goes from 10 to 110 in half a second. Delayed by 0.25, or run at half speed, it is at 60
    // after 0.5 seconds; looped, it has just ended its first pass at 110.
    const auto line = [](Ref<SceneObject> object) { return tween::LocalX(object, 110, 0.5f).Ease(Ease::Linear); };
    // The default ease is out quad, which at half time has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way: 10 to 110 gives 85, and a move by 40 gives 30. The path is 30 up and 70 across, so half
    // of its 100 ends 20 across, at (30, 30).
    const Case cases[] = {
        {"out quad", [](auto object) { return tween::LocalX(object, 110, 1); }, {85, 0}, {110, 0}},
        {"relative",
         [](auto object) {
             return tween::LocalMove(object, {0, 40}, 1).Relative();
         },
         {10, 30},
         {10, 40}},
        {"delayed", [&](auto object) { return line(object).Delay(0.25f); }, {60, 0}, {110, 0}},
        {"slowed", [&](auto object) { return line(object).TimeScale(0.5f); }, {60, 0}, {110, 0}},
        {"from", [&](auto object) { return line(object).From().TimeScale(0.5f); }, {60, 0}, {10, 0}},
        {"yoyo", [&](auto object) { return line(object).Loops(2, LoopType::Yoyo); }, {110, 0}, {10, 0}},
        {"incremental", [&](auto object) { return line(object).Loops(2, LoopType::Incremental); }, {110, 0}, {210, 0}},
        {"jump",
         [](auto object) {
             return tween::LocalJump(object, {30, 0, 0}, 50, 1, 1);
         },
         {20, 50},
         {30, 0}},
        {"path",
         [](auto object) {
             return tween::LocalPath(object, {{10, 30, 0}, {80, 30, 0}}, 1).Ease(Ease::Linear);
         },
         {30, 30},
         {80, 30}},
        {"punch",
         [](auto object) {
             return tween::PunchPosition(object, {0, 20, 0}, 1, 2);
         },
         {10, 20},
         {10, 0}},
    };
    for (const Case& one : cases) {
        // The comma puts the target back to (10, 0) before the tween is made, so no case starts
        // where the last one ended.
        const Tween tween = one.make((thing->SetLocalPosition({10, 0}), thing));
        player.Wait(0.5f);
        EXPECT_LT(Distance(thing->LocalPosition(), one.middle), 0.05f) << one.name;
        player.Wait(0.5f);
        EXPECT_EQ(Vec2(thing->LocalPosition()), one.end) << one.name;
        EXPECT_FALSE(tween.IsAlive()) << one.name;
    }
}

TEST_F(TweenTest, RotationModesChooseTheWay) {
    // From 20 to 270, Fast takes the short way of -110 and is at 20 - 55 = -35, read as 325.
    // FastBeyond360 goes the full 250 and is at 145. LocalAxisAdd adds 270 to the start, so half
    // of it gives 20 + 135 = 155.
    for (const auto& [mode, halfway] : {std::pair(RotateMode::Fast, 325.0f),
                                        {RotateMode::FastBeyond360, 145.0f},
                                        {RotateMode::LocalAxisAdd, 155.0f}}) {
        thing->SetLocalAngle(20);
        tween::LocalRotate(thing, {0, 0, 270}, 1, mode).Ease(Ease::Linear);
        player.Wait(0.5f);
        EXPECT_NEAR(thing->LocalAngle(), halfway, 0.1f);
        // The tween is only half done and would go on turning the thing in the next round.
        tween::KillAll(thing);
    }
}

TEST_F(TweenTest, AKeptSequenceRewindsSilentlyAndReplaysFromItsFirstValues) {
    const Sequence sequence = tween::NewSequence(canvas);
    // Join runs beside the tween appended before it, so X and Y both start at 0 seconds. The
    // interval then lasts from 0.5 to 1 and the relative move from 1 to 1.5, which takes X from
    // 100 to 150.
    sequence.AppendCallback(Note("first")).Append(tween::LocalX(thing, 100, 0.5f)).Join(tween::LocalY(thing, 5, 0.1f));
    sequence.AppendInterval(0.5f)
        .Append(tween::LocalX(thing, 50, 0.5f).Relative())
        .InsertCallback(0.7f, Note("between"));
    sequence.Keep().OnComplete(canvas, Note("end")).Rewind();
    // Set after Rewind but before the first play, so 20 is the value that X starts from and that
    // Restart returns to.
    thing->SetLocalX(20);
    player.Wait(1);
    EXPECT_EQ(X(), 20);

    for (int play = 0; play < 2; ++play) {
        sequence.Restart();
        EXPECT_EQ(X(), 20);
        player.Wait(1.5f);
        EXPECT_EQ(Vec2(thing->LocalPosition()), Vec2(150, 5));
        EXPECT_THAT(std::exchange(notes, {}), ElementsAre("first", "between", "end"));
    }
    // Played backwards, the sequence returns to its first values and runs none of its callbacks.
    sequence.PlayBackwards();
    player.Wait(1.5f);
    EXPECT_EQ(Vec2(thing->LocalPosition()), Vec2(20, 0));
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(TweenTest, ATargetsDeathKillsAndAnOwnersDeathIsSilent) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    tween::LocalX(thing, 9, 1).OnComplete(canvas, Note("completed")).OnKill(canvas, Note("target died"));
    // Here the target lives on, but the callback's owner dies, so the callback is dropped.
    tween::LocalX(canvas, 9, 1).OnKill(owner, Note("owner died"));
    thing->Destroy();
    owner->Destroy();
    player.Wait(2);
    EXPECT_THAT(notes, ElementsAre("target died"));
}

TEST_F(TweenTest, ComponentsPlayedByIdTakeOverFromEachOther) {
    const auto animation = Place(R"(
- with:
    - TweenAnimation: {id: open, property: X, from: -100, to: 0, duration: 1}
    - TweenAnimation: {id: close, property: X, to: 300, duration: 0.2})")
                               ->Child(0)
                               ->Require<TweenAnimation>();
    for (int round = 0; round < 2; ++round) {
        animation->PlayById("open");
        EXPECT_EQ(animation->Object()->LocalPosition().x, -100);
        player.Wait(0.1f);
        // `open` still has 0.9 seconds to go towards 0. Were it not stopped here, it would outlast
        // `close` and pull X away from 300.
        animation->PlayById("close");
        player.Wait(2);
        EXPECT_EQ(animation->Object()->LocalPosition().x, 300);
    }
}

TEST_F(TweenTest, AClipPlaysBothWaysWithItsEventsAndAStateCanBeHeld) {
    Place(R"(
- name: Frog
  with:
    - Animator:
        clips: [{name: Hop, tracks: [{property: X, keys: [[0, 0], [1, 80]]}], events: [{time: 0.5, call: .Rotate(10)}]}])");
    const Ref<Animator> animator = Get<Animator>("Frog");
    const auto state = [&] {
        return std::tuple(Get("Frog")->LocalPosition().x, Get("Frog")->LocalAngle(), animator->IsPlaying());
    };
    animator->SetTrigger("Hop");
    player.Wait(1);
    EXPECT_EQ(state(), std::tuple(80, 10, false));

    animator->Clip("Hop").time = 1;
    animator->Clip("Hop").speed = -1;
    animator->Play("Hop");
    // The event at 0.5 is passed again on the way back and turns the frog by a further 10, to 20.
    player.Wait(1);
    EXPECT_EQ(state(), std::tuple(0, 20, false));

    animator->SetSpeed(0);
    // At speed 0 the clip is held at 0.25, where X is a quarter of 80, and it still counts as
    // playing.
    animator->PlayAt("Hop", 0.25f);
    player.Wait(1);
    EXPECT_EQ(state(), std::tuple(20, 20, true));
}

TEST_F(TweenTest, ARemarkSaidAgainWhileUpStaysItsFullTimeFromThen) {
    Place(R"(
- name: Said
  active: false
  with:
    - Animation:
        playAutomatically: true
        replayWhenAskedAgain: true
        clips: [{name: Say, events: [{time: 1, call: .SetActive(false)}]}]
- name: Shown
  active: false
  with:
    - Animation: {playAutomatically: true, clips: [{name: Say, events: [{time: 1, call: .SetActive(false)}]}]})");
    for (const char* name : {"Said", "Shown"}) Get(name)->SetActive(true);
    player.Wait(0.7f);
    // Said starts its clip again at 0.7 and so hides at 1.7: still up at 1.3, gone at 1.9. Shown
    // keeps to its first hiding, at 1.
    for (const char* name : {"Said", "Shown"}) Get(name)->SetActive(true);
    player.Wait(0.6f);
    EXPECT_TRUE(Get("Said")->IsActive());
    EXPECT_FALSE(Get("Shown")->IsActive()) << "without the flag, showing a shown object changes nothing";
    player.Wait(0.6f);
    EXPECT_FALSE(Get("Said")->IsActive());
}

}  // namespace
