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
    player.Drag(tail, cap);
    player.ExpectCleared();
}
