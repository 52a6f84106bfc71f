// Levels built around one toy that tilts, chases or jumps.

#include "playtest/walkthrough.h"

WALKTHROUGH(stranded_boat) {
    // Neither moving the boat itself nor bringing the bottles to it is the answer; what clears the
    // level is turning the phone for long enough.
    player.Drag("Boat", Spot("Boat").Offset(0, 200));
    player.ExpectWrongMark();
    player.Drag("Bottles", "Boat");
    player.ExpectWrongMark();
    player.HoldKey(ControlKey::TurnRight, 0.2f);  // across zero, and far too little to pour
    player.ExpectNotCleared(6);
    // Six times as long as the turn before, which was let go without clearing anything.
    player.HoldKey(ControlKey::TurnRight, 1.2f);
    player.Wait(1);
    player.Shot("pouring");
    player.ExpectCleared();
}

WALKTHROUGH(stiff_compass) {
    player.ExpectNotCleared();
    player.Drag("Needle", "South");
    player.ExpectWrongMark();
    player.Tap("StopNeedle");
    player.HoldKey(ControlKey::TiltLeft, 0.38f);  // too late: it has been stopped
    player.ExpectWrongMark();
    // HoldKey lets go of the key without waiting for the phone, while Key returns once it has come
    // to rest or the clock is paused. Without this the tilt of the failed try could carry over
    // into the next one.
    player.Key(ControlKey::Rest);
    player.ExpectRestarted();
    player.Wait(1);
    // The same tilt for the same 0.38 s as before, but ahead of the tap on StopNeedle: the order
    // alone makes the difference.
    player.HoldKey(ControlKey::TiltLeft, 0.38f);
    player.ExpectNotCleared();
    player.Tap("StopNeedle");
    player.ExpectCleared();
}

WALKTHROUGH(pool_shark) {
    player.Drag("Stone", "Pool");
    player.ExpectWrongMark();
    player.Drag("Fish", "Pool");
    player.ExpectWrongMark();
    player.ExpectNotCleared(8);
    player.Expect(!player.Sees("LostShield"), "the swimmer sprints clear while he is fresh");
    // The bone picked up, but thrown only once he is caught, is too late.
    player.Press("Bone");
    // A short way off its place and still held, the bone stays out of the pool while the chase
    // runs to its end.
    player.MoveTo(Spot("Bone").Offset(-30, 30));
    player.ExpectWrongMark(20);
    const auto places = [] { return std::pair(Spot("Fin").OnScreen(), Spot("Swimmer").OnScreen()); };
    // Both places are noted on the frame where the wrong mark has been found. The move to the pool
    // then lets frames go by, so a chase still running would show as a difference.
    const auto caught = places();
    player.MoveTo("Pool");
    player.Expect(places() == caught, "the chase to stop where he was caught");
    player.Release();
    player.Wait(0.2f);
    player.Expect(!player.Sees("Prankster"), "no prank shown up once he is caught");
    player.ExpectRestarted();
    player.Wait(1);
    player.Drag("Bone", "Pool");
    player.ExpectCleared();
}

WALKTHROUGH(first_serve) {
    player.Drag("Bat", Spot("Ball").Offset(0, -300));
    player.ExpectWrongMark();
    player.Tap("Serve");
    player.Drag("Ball", "Bat");  // too late: it is on its way
    player.ExpectWrongMark();
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_sad"),
                  "her sorry to miss it");
    player.ExpectRestarted();
    player.Wait(1);
    // The two moves of the failed try in the other order: the ball goes to the bat first, which
    // clears nothing by itself, and the serve follows.
    player.Drag("Ball", "Bat");
    player.ExpectNotCleared();
    player.Tap("Serve");
    player.ExpectCleared();
}

WALKTHROUGH(frog_high_jump) {
    player.ExpectNotCleared();
    // Long enough to clear the tree later on, but the bamboo has had no rain yet, so even this
    // leap is a wrong move.
    player.Hold("Leap", 2.5f);
    player.ExpectWrongMark();
    player.Drag("RainCloud", "Bamboo");
    // The cloud settles over the bamboo and rains on it for a while.
    player.WaitUntil([] { return Player::Sees("Shower"); }, "the rain", 1);
    const Ref<SceneObject> cloud = player.Find("RainCloud");
    player.Expect(Distance(cloud->Position(), player.Find("CloudPlace")->Position()) < 0.01f,
                  "the cloud over the bamboo");
    player.Wait(2);
    // Find sees active objects only, so Shower has to stay active after the rain and just stop
    // playing its particles.
    player.Expect(!player.Find("Shower")->GetComponent<Particles>()->IsPlaying(), "the rain to stop");
    player.Drag("RainCloud", {200, 260});
    player.Expect(
        Distance(cloud->Position(), player.Find("CloudPlace")->Position()) < 0.01f && !player.Sees("WrongMark"),
        "the cloud to stay");
    player.Hold("Leap", 0.4f);
    player.ExpectWrongMark();
    player.Hold("Leap", 2);
    // A jump judged wrong gets this long to show its mark, before the wait for the win begins.
    player.Wait(0.6f);
    player.Expect(!player.Sees("WrongMark"), "a jump over the tree to be no wrong move");
    player.ExpectCleared();
    player.Expect(std::abs(player.Find("Champion")->LocalPosition().x - 195) < 1, "the frog to land on the tree");
}

WALKTHROUGH(turtle_and_rabbit) {
    player.ExpectNotCleared();
    for (const char* runner : {"Rabbit", "Turtle"}) {
        player.Tap(runner);
        player.ExpectWrongMark();
    }
    player.Drag("Carrot", Spot("RabbitLane").Offset(-200, 0));  // anywhere on the lane will do
    player.Tap("Go");
    player.WaitFor("Munching");
    player.ExpectWrongMark(6);
    // Read as soon as the mark is found and compared exactly 0.3 s later, so a turtle that still
    // crept on would fail the check.
    const float beaten = player.Find("Turtle")->LocalPosition().x;
    player.Wait(0.3f);
    player.Expect(player.Find("Turtle")->LocalPosition().x == beaten &&
                      player.Find("Turtle")->GetComponent<Image>()->sprite == Sprite::Load("animals/turtle"),
                  "the beaten turtle stops, glum");
    player.ExpectRestarted();
    player.Wait(1);
    // After the restart the tree goes on the lane, 220 to the right of its middle, where the
    // carrot had gone 200 to the left.
    player.Drag("Tree", Spot("RabbitLane").Offset(220, 0));
    player.Tap("Go");
    player.ExpectCleared();
}
