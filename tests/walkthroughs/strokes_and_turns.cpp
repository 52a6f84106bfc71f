/*
 * Plays six levels from the first wrong moves to the one that clears them. Wrong moves are checked
 * for their mark or remark and for leaving the level unsolved, and then the right handling
 * follows. What one move leaves behind is there for the next, unless the level restarts in
 * between, so the order of the moves matters. Named spots are looked up as each move begins, which
 * lets a walkthrough press things that have shifted.
 */
#include "playtest/walkthrough.h"

namespace {

// The finger goes down on the first hole and is lifted only after the last, so the whole list is
// one stroke. The list needs at least one name, since the first is read without asking.
void Trace(LevelPlayer& player, const List<Spot>& holes) {
    player.Press(holes[0]);
    for (int next = 1; next < holes.Count(); ++next) {
        player.Shot("tracing");
        player.MoveTo(holes[next], 0.6f);
    }
    player.Release();
}

}  // namespace

WALKTHROUGH(unhappy_girl) {
    const auto ink = [] { return Player::Find("Not")->Require<Label>()->color.a; };
    player.Tap("Girl");
    player.ExpectNotCleared(0.5f);
    player.Expect(player.Reads("黑板说我不开心"), "she points at the blackboard");
    player.Drag("Cake", "Girl");
    player.ExpectWrongMark();
    player.Rub("Happy", {40, 0}, 12);
    player.ExpectNotCleared();
    // Two strokes, to 35 right and then 35 left of the middle, must take the ink below 0.95 but
    // not down to 0.5.
    player.Rub("Not", {35, 0}, 2);
    player.ExpectNotCleared();
    player.Expect(ink() < 0.95f && ink() > 0.5f, "a short rub with a finger to fade the word, but leave it readable");
    // The eraser from the ledge, rubbed to and fro over the word.
    const Vec2 eraser = Spot("Eraser").OnScreen();
    player.Press("Eraser");
    player.MoveTo("Not", 0.6f);
    // Even strokes end 35 to the right of the word and odd ones 35 to the left, so each after the
    // first covers 70, and the twelve take at least 1.8 s.
    for (int stroke = 0; stroke < 12; ++stroke) player.MoveTo(Spot("Not").Offset(stroke % 2 ? -35 : 35, 0), 0.15f);
    player.Shot("erased");
    player.Release();
    player.ExpectCleared();
    player.Wait(1);
    player.Expect(Distance(Spot("Eraser").OnScreen(), eraser) < 2, "the eraser back on its ledge");
}

WALKTHROUGH(worm_number) {
    // The wrong traces leave WormHole out, then take it after Hole4, then start from it without
    // Hole1 and Hole2. The trace that clears has it between Hole2 and Hole4.
    Trace(player, {"Hole1", "Hole2", "Hole4", "Hole5"});
    player.ExpectWrongMark();
    Trace(player, {"Hole1", "Hole2", "Hole4", "WormHole", "Hole5"});
    player.ExpectWrongMark();
    Trace(player, {"WormHole", "Hole4", "Hole5"});
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    Trace(player, {"Hole1", "Hole2", "WormHole", "Hole4", "Hole5"});
    player.ExpectCleared();
}

WALKTHROUGH(eye_chart) {
    const auto blur = player.Find("Blur")->Require<Image>();
    const auto looks = [](const char* face) {
        return Player::Find("Grandpa")->GetComponent<Image>()->sprite == Sprite::Load(face);
    };
    const auto guessed = [&](const char* answer) {
        player.Tap(answer);
        player.ExpectWrongMark();
        player.Expect(player.Reads("看不清，可不能猜"), "grandpa not to guess");
        // The remark has to be gone before the next guess, or the old one would pass for a new
        // one.
        player.WaitUntil([] { return !Player::Reads("看不清"); }, "him to stop", 2);
    };
    player.Tap("Grandpa");
    player.Expect(player.Reads("眼前一片模糊"), "grandpa to see only a blur");
    // OpensLeft is the answer that clears the level further down, yet it counts as a guess while
    // the glasses are off.
    guessed("OpensLeft");
    guessed("OpensUp");
    player.Drag("Glasses", Spot("Eyes").Offset(0, 45));
    player.Expect(blur->color.a > 0.3f && blur->color.a < 0.8f && looks("people/grandpa_sad"),
                  "half way down, the chart is half clear");
    player.Drag("Glasses", "Eyes");
    player.Expect(blur->color.a < 0.2f && looks("people/grandpa"), "the chart is clear");
    player.Drag("Glasses", Spot("Eyes").Offset(0, 45));
    player.Expect(looks("people/grandpa_sad"), "pushed up again, the chart is blurred");
    player.Drag("Glasses", "Eyes");
    player.Tap("OpensUp");
    player.ExpectWrongMark();
    player.Expect(!player.Reads("看不清"), "a wrong answer seen clearly to be no guess");
    player.Tap("OpensLeft");
    player.ExpectCleared();
}

WALKTHROUGH(hanging_apple) {
    // He cannot reach it, whether he or the apple is tapped.
    for (const char* what : {"Waiting", "Apple"}) {
        player.Tap(what);
        player.Expect(player.Reads("够不着"), "him to find it too high");
        player.WaitUntil([] { return !Player::Reads("够不着"); }, "him to stop", 2);
    }
    player.Drag("Scissors", "CutPlace");
    player.ExpectWrongMark();
    player.Shot("lost");
    player.ExpectRestarted();
    player.Wait(1);
    // Circle turns the finger at the distance it already has from the centre. Pressed 60 to the
    // side, it travels 60 × 6.98, about 419, in 400 degrees; pressed on the centre it would not
    // move at all.
    player.Press(Spot("Pinwheel").Offset(60, 0));
    player.Circle("Pinwheel", 400, 1.5f);
    player.ExpectNotCleared();
    player.Circle("Pinwheel", -300, 1.5f);
    player.Release();
    player.ExpectCleared();
}

WALKTHROUGH(parting_clouds) {
    const Ref<SceneObject> cloud = player.Find("BigCloud");
    const Vec3 home = cloud->LocalPosition();
    player.Drag("BigCloud", Spot("BigCloud").Offset(200, 0));
    player.ExpectWrongMark();
    player.Expect(player.Reads("一根手指可拨不动"), "the sky to shrug off one finger");
    // With the first remark gone, seeing Stubborn after the two pinches could only mean that they
    // had brought it up again.
    player.WaitUntil([] { return !Player::Sees("Stubborn"); }, "the remark to go");
    player.Pinch("Sun", 3, 45);
    player.Pinch("Sun", 0.4f, -45);
    player.Expect(cloud->LocalPosition() == home, "neither spreading upwards nor pinching moves a cloud");
    player.Expect(!player.Sees("Stubborn"), "two fingers not to be taken for one");
    player.PressPinch("Sun");
    player.MoveTo(Spot("Sun").Offset(220, 0), 0.8f);
    player.Release();
    player.ExpectCleared();
}

WALKTHROUGH(shoot_the_sun) {
    const Vec2 nocked = Spot("Nocked").OnScreen();
    // The pull is 40 left and 70 down from wherever the arrow is when called, and letting go at
    // the end of the drag is what shoots it.
    const auto shoot = [&] { player.Drag("Arrow", Spot("Arrow").Offset(-40, -70)); };
    shoot();
    player.Wait(0.3f);
    player.Expect(Spot("Arrow").OnScreen().y > nocked.y + 200, "the arrow flies up at the sun");
    player.ExpectWrongMark();
    player.Expect(player.Reads("吸不住"), "the sun to jeer");
    player.ExpectNotCleared();
    shoot();
    player.Wait(0.3f);
    player.Press("Arrow");  // an arrow in the air is not caught
    player.MoveTo("Sun");
    player.Release();
    player.Wait(0.3f);
    player.Expect(Distance(Spot("Arrow").OnScreen(), nocked) < 1, "the arrow to fall back on the bow all the same");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Drag("Arrow", "Sun", 0.8f);
    player.ExpectCleared();
}
