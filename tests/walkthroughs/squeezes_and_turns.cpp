// Levels of things squeezed between two fingers, stroked along, and turned round.

#include "playtest/walkthrough.h"

namespace {

/// Pinches it for a moment, and sees it flatten meanwhile.
void Squeeze(LevelPlayer& player, const char* name) {
    // The object is kept so that its scale can be read while the fingers are still on it.
    const Ref<SceneObject> thing = player.Find(name);
    player.PressPinch(name);
    player.MoveTo(Spot(name).Offset(-30, -30), 0.4f);
    player.Shot("squeezed");
    // This must come before the release, because the thing springs back to full height once it is
    // let go.
    player.Expect(thing->LocalScale().y < 0.8f, Format("{} to flatten while it is squeezed", name));
    player.Release();
}

}  // namespace

WALKTHROUGH(last_of_the_toothpaste) {
    const auto sad = [] {
        return Player::Find("Boy")->GetComponent<Image>()->sprite == Sprite::Load("people/boy_sad");
    };
    player.ExpectNotCleared();
    player.Tap("Tube");
    player.ExpectWrongMark();
    player.Expect(player.Reads("戳一下可挤不出来") && sad(), "the boy to say, glum, that a poke squeezes nothing out");
    player.Tap("Brush");
    player.ExpectWrongMark();

    Squeeze(player, "Tube");
    player.ExpectWrongMark();
    player.Expect(player.Find("Tube")->LocalScale().y == 1, "the tube to spring back");
    // The answer to the earlier poke must be gone too, so that the two remarks never show
    // together.
    player.Expect(player.Reads("捏扁了也挤不出来") && !Spot("Poke").IsSeen(), "the boy to say that flat is not out");

    // Paste comes out only on a stroke from tail to cap, so the drag just below, from cap to tail,
    // is the wrong way.
    const Spot cap = Spot("Tube").Offset(-120, 0), tail = Spot("Tube").Offset(170, 0);
    player.Drag(cap, tail);
    player.ExpectWrongMark();
    player.Expect(Spot("Back").IsSeen(), "the boy to say that the paste went back");
    // A stroke while another finger rests on the tube rolls nothing, and lifting that finger is only a poke.
    const Spot held = Spot("Tube").Offset(185, 25);
    // Pin leaves a finger resting here, and the second Pin on the same spot lifts it again.
    player.Pin(held);
    // Starts at 150, -25 from the tube's centre while the resting finger is at 185, 25, so the two
    // touches are about 61 apart.
    player.Drag(tail.Offset(-20, -25), cap);
    player.Expect(!player.Sees("Paste"), "no paste from a stroke with two fingers down");
    player.Pin(held);
    player.ExpectWrongMark();
    player.Expect(player.Reads("戳一下可挤不出来"), "the boy to take it for a poke");
    // Nearly the same stroke as the one that failed, now with no other finger down.
    player.Drag(tail, cap);
    player.ExpectCleared();
}

WALKTHROUGH(sponge_in_the_bowl) {
    player.ExpectNotCleared();
    const Ref<SceneObject> lever = player.Find("Lever");
    const Spot pivot = Spot("Turner");
    // Grips the lever 90 below its pivot, swings it round by the given degrees and lets go.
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
    // Folding the angle by whole turns lets 359.5 count as half a degree from shut.
    player.Expect(std::abs(std::remainder(lever->LocalAngle(), 360.0f)) < 1 && !player.Sees("Swelling"),
                  "the lever to swing back shut");

    player.Tap("Dog");
    player.WaitFor("Woof");
    player.Expect(player.Sees("DogAside") && !player.Sees("Dog"), "the dog gets off the hose");
    // The small turn is tried again now that the hose is free, since before this a blocked hose
    // alone would have kept the level from clearing.
    open(30, 0.3f);
    player.ExpectNotCleared(1.5f);
    open(150, 0.8f);
    player.ExpectCleared();
    // Counting the particles shows that drops are really in the air, not just that their source is
    // in the scene.
    player.Expect(
        player.Sees("HoseFull") && player.Find("Drips")->Require<Particles>()->Count() > 0 && player.Sees("Water"),
        "the water runs down the hose and drips into the bowl");
}
