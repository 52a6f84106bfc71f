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
    const auto open = [&](float degrees, float seconds) {
        player.Press(pivot.Offset(0, -90));
        player.Circle(pivot, degrees, seconds);
        player.Release();
    };
    open(30, 0.3f);
    player.ExpectNotCleared(1);
    player.Expect(!player.Sees("Dry"), "a little turn does not open the tap");
    open(150, 0.8f);
    player.ExpectWrongMark();
    player.Expect(player.Sees("Dry") && player.Sees("Swelling") && !player.Sees("Water"),
                  "the hose swells up to the sleeping dog, and no water comes");
    player.Shot("blocked");
    player.Wait(1.5f);
    player.Expect(std::abs(std::remainder(lever->LocalAngle(), 360.0f)) < 1 && !player.Sees("Swelling"),
                  "the lever to swing back shut");

    player.Tap("Dog");
    player.WaitFor("Woof");
    player.Expect(player.Sees("DogAside") && !player.Sees("Dog"), "the dog gets off the hose");
    open(30, 0.3f);
    player.ExpectNotCleared(1.5f);
    open(150, 0.8f);
    player.ExpectCleared();
    player.Expect(
        player.Sees("HoseFull") && player.Find("Drips")->Require<Particles>()->Count() > 0 && player.Sees("Water"),
        "the water runs down the hose and drips into the bowl");
}
