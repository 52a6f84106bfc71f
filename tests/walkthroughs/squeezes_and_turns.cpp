// Levels of things squeezed between two fingers, stroked along, and turned round.

#include "playtest/walkthrough.h"

WALKTHROUGH(last_of_the_toothpaste) {
    player.ExpectNotCleared();
    player.Tap("Tube");
    player.ExpectWrongMark();

    const Ref<SceneObject> tube = player.Find("Tube");
    player.PressPinch("Tube");
    player.MoveTo(Spot("Tube").Offset(-30, -30), 0.4f);
    player.Shot("squeezed");
    player.Expect(tube->LocalScale().y < 0.8f, "the tube to flatten while it is squeezed");
    player.Release();
    player.ExpectWrongMark();
    player.Expect(tube->LocalScale().y == 1, "the tube to spring back");

    const Spot cap = Spot("Tube").Offset(-120, 0), tail = Spot("Tube").Offset(170, 0);
    player.Drag(cap, tail);
    player.ExpectWrongMark();
    player.Expect(Spot("Back").IsSeen(), "the boy to say that the paste went back");
    player.Drag(tail, cap);
    player.ExpectCleared();
}

WALKTHROUGH(sponge_in_the_bowl) {
    player.ExpectNotCleared();
    const Ref<SceneObject> lever = player.Find("Lever");
    const Spot pivot = Spot("Turner");
    player.Press(pivot.Offset(0, -90));
    player.Circle(pivot, 30, 0.3f);
    player.Release();
    player.ExpectNotCleared(1);
    player.Press(pivot.Offset(0, -90));
    player.Circle(pivot, 150, 0.8f);
    player.Shot("turned");
    player.Release();
    player.ExpectWrongMark();
    player.Expect(Spot("Dry").IsSeen(), "the tap to be dry");
    player.Wait(1.5f);
    player.Expect(std::abs(std::remainder(lever->LocalAngle(), 360.0f)) < 1, "the lever to swing back shut");

    player.Tap("Sponge");
    player.ExpectWrongMark();
    const Ref<SceneObject> sponge = player.Find("Sponge");
    player.PressPinch("Sponge");
    player.MoveTo(Spot("Sponge").Offset(-30, -30), 0.4f);
    player.Shot("squeezed");
    player.Expect(sponge->LocalScale().y < 0.8f, "the sponge to flatten while it is squeezed");
    player.Release();
    player.ExpectCleared();
}
