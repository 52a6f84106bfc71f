/*
 * Runs strokes, holds and taps against the touch triggers and counts the nodes they fire. Bench
 * places Thing in the middle with the given trigger, and Yes and No record success and failure.
 * Firings counts only since its last reading, so readings in one test do not add up. Many cases
 * sit just beside a limit of length, drift or time, so changing a limit or a duration can turn a
 * case round.
 */
#include "support/kit_test.h"

namespace {

using TouchTriggers = KitTest;

TEST_F(TouchTriggers, JudgeAStrokeByItsDirectionLengthAndTime) {
    const char* const right = "SlideJudgeOnPress: {dir: X, Ylimit: 50, minDistance: 200, nc: Yes}";
    const char* const up = "SlideJudgeOnPress: {dir: Y, isDownCorrect: false, Xlimit: 50, minDistance: 200, nc: Yes}";
    const char* const across = "SlideJudge: {dir: X, Ylimit: 50, minDistance: 150, nc: Yes}";
    // The direction is a plain word the component understands: 下 is down, and 不限 below means any
    // direction.
    const char* const flick =
        "BRYQuickSlideImage: {SlideDirection: 下, slideDis: 100, timeLimit: 0.3, NodeController: Yes}";
    // The finger's landing changes the direction, so it is already in force when the stroke is
    // judged.
    const std::string turned = flick + std::string(", EventTrigger: {onDown: .ChangeSlideDirection(不限)}");
    const struct {
        std::string trigger;
        Vec2 from, to;
        int firings;
        float seconds = 0.15f;
    } cases[] = {
        {right, {}, {250, 40}, 1},       {right, {}, {250, 60}, 0},        {right, {}, {-250, 0}, 0},
        {right, {}, {200, 0}, 1},        {right, {}, {199, 0}, 0},         {up, {}, {40, 250}, 1},
        {up, {}, {0, -250}, 0},          {across, {-200, 0}, {200, 0}, 1}, {across, {}, {300, 0}, 0, 0.5f},
        {flick, {}, {0, -101}, 1},       {flick, {}, {0, -100}, 0},        {flick, {}, {0, 200}, 0},
        {flick, {}, {0, -200}, 0, 0.4f}, {turned, {}, {80, 80}, 1},
    };
    for (const auto& [trigger, from, to, firings, seconds] : cases) {
        Bench(trigger);
        player.Drag(from, to, seconds);
        EXPECT_EQ(Firings("Yes"), firings) << trigger << " to " << to.x << ", " << to.y;
    }
}

TEST_F(TouchTriggers, AFlickSoonAfterAnotherCountsToo) {
    Bench("BRYQuickSlideImage: {SlideDirection: 下, slideDis: 100, timeLimit: 0.5, NodeController: Yes}");
    player.Drag(Vec2(0), Vec2(0, -150), 0.1f);
    player.Wait(0.15f);
    // This stroke starts 0.25 s after the first one began and ends before 0.5 s are over. Both lie
    // within one timeLimit, and each must count by itself.
    player.Drag(Vec2(0), Vec2(0, -150), 0.2f);
    EXPECT_EQ(Firings("Yes"), 2);
}

TEST_F(TouchTriggers, AHoldFiresOnceAndOnlyIfItIsLongAndStill) {
    Bench("PressAndHoldImage: {holdTime: 1, nc: Yes}");
    player.Hold("Thing", 0.9f);
    // Two holds of 0.9 s must not add up to the required second.
    player.Hold("Thing", 0.9f);
    // Long enough, but a drift of 60 spoils it. The drift of 25 below is tolerated, and 3 s of
    // holding still fire once.
    player.Drag("Thing", {60, 0}, 1.5f);
    EXPECT_EQ(Firings("Yes"), 0);
    player.Drag("Thing", {25, 0}, 3);
    EXPECT_EQ(Firings("Yes"), 1);
}

TEST_F(TouchTriggers, AnObjectComesLooseOnceItsFillIsFull) {
    Bench("PressToMove: {awaitTime: 0.5, PressTime: 1, progress: ., pressNC: Yes, pointUpNc: No}");
    // The wait of 0.5 s and the fill of 1 s need 1.5 s together, so a release after 1 s leaves the
    // object in place and counts as let go.
    player.Drag("Thing", {50, 0}, 1);
    EXPECT_TRUE(IsAt("Thing", {0, 0}));
    EXPECT_EQ(Firings("No"), 1);

    player.Press({20, 0});
    player.Wait(0.9f);
    EXPECT_NEAR(Get<Image>("Thing")->FillAmount(), 0.5, 0.1);
    player.Wait(0.7f);
    // The finger pressed 20 right of the centre, so at (220, 50) it holds the object at (200, 50).
    player.MoveTo({220, 50});
    EXPECT_TRUE(IsAt("Thing", {200, 50}));
    EXPECT_EQ(Firings("Yes"), 1);
}

TEST_F(TouchTriggers, AFingerThatSlidesOnPressesAndOneThatSlidesOffReleases) {
    Bench("OnButtonPressed: {PointerDownNC: Ask, PointerUpEvent: Ask.CheckCompletion}",
          "- {name: Ask, with: [NodeController_Ex: {CompleteChildNodes: [Rise]}, OnButtonPressedCheck: {Btn: Thing}]}\n"
          "- {name: Rise, with: [NodeController_Ex, SceneEventAction: {sceneEvent: Yes.CheckCompletion}]}");
    // The finger lands and lifts outside Thing and only passes over it. Sliding on fires Ask as a
    // press and sliding off fires it as a release, but Ask's check passes only while Thing is
    // pressed, so Yes fires once.
    player.Drag({-200, 0}, {200, 0});
    EXPECT_EQ(Firings("Ask"), 2);
    EXPECT_EQ(Firings("Yes"), 1);
}

TEST_F(TouchTriggers, ALongPressSaysWhereItIsAndEveryReleaseIsReported) {
    Bench(
        "BRYMovetoWorldPos: {Mover: Goal, moveTime: 0.1},"
        "BRYCheckLongPressed: {PressTime: 0.5, LongPressEvent: .MoveToWorldPos, LongPressFailEvent: "
        "No.CheckCompletion}");
    player.Tap({30, 40});
    player.Wait(1);
    EXPECT_TRUE(IsAt("Goal", {300, 100}));
    player.Hold({30, 40}, 0.7f);
    EXPECT_TRUE(IsAt("Goal", {30, 40}));
    // The short tap and the release of the successful long press are both reported here.
    EXPECT_EQ(Firings("No"), 2);
}

TEST_F(TouchTriggers, AShortPressSoonAfterAnotherIsNoLongPress) {
    Bench("BRYCheckLongPressed: {PressTime: 0.5, LongPressEvent: Yes.CheckCompletion}");
    player.Tap({30, 40});
    // 0.35 s is too short by itself. It must not be completed by time left over from the tap just
    // before.
    player.Hold({30, 40}, 0.35f);
    player.Wait(1);
    EXPECT_EQ(Firings("Yes"), 0);
    player.Hold({30, 40}, 0.6f);
    EXPECT_EQ(Firings("Yes"), 1);
}

TEST_F(TouchTriggers, ShakingFiresAndCarryingDoesNot) {
    Bench("G100_dragCenter, ShackSetup: {NC: Yes}");
    player.Drag("Thing", {100, 0}, 1.5f);
    // One steady carry has no change of direction, unlike the quick rubbing below.
    EXPECT_EQ(Firings("Yes"), 0);
    player.Rub("Thing", {150, 0}, 8);
    EXPECT_GT(Firings("Yes"), 0);
}

TEST_F(TouchTriggers, ButtonsSucceedOnlyWhenClickedTogether) {
    Bench("Button, MultiTouchCheck: {Buttons: [Thing, Other], Success: Yes, Failed: No}",
          "- {name: Other, at: [0, 300], size: [100, 100], image: {color: red}, with: [Button]}");
    player.Tap("Thing");
    player.Tap("Other");
    EXPECT_EQ(Firings("Yes"), 0);
    // Each button clicked alone is a failure of its own.
    EXPECT_EQ(Firings("No"), 2);

    player.Pin("Thing");
    player.Pin("Other");
    // Both pinned fingers lift together, so the two clicks fall close enough to succeed.
    player.Key(ControlKey::LiftPinned);
    player.Wait(0.2f);
    EXPECT_EQ(Firings("Yes"), 1);
    EXPECT_EQ(Firings("No"), 0);
}

}  // namespace
