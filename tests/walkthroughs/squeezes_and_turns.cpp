// Levels of things squeezed between two fingers, stroked along, and turned round.

#include "playtest/walkthrough.h"

namespace {

/// Pinches it for a moment, and sees it flatten meanwhile.
void Squeeze(LevelPlayer& player, const char* name) {
    const Ref<SceneObject> thing = player.Find(name);
    player.PressPinch(name);
    player.MoveTo(Spot(name).Offset(-30, -30), 0.4f);
    player.Shot("squeezed");
    player.Expect(thing->LocalScale().y < 0.8f, Format("{} to flatten while it is squeezed", name));
    player.Release();
}

}  // namespace

WALKTHROUGH(last_of_the_toothpaste) {
    player.ExpectNotCleared();
    player.Tap("Tube");
    player.ExpectWrongMark();

    Squeeze(player, "Tube");
    player.ExpectWrongMark();
    player.Expect(player.Find("Tube")->LocalScale().y == 1, "the tube to spring back");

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
    Squeeze(player, "Sponge");
    player.ExpectCleared();
}
