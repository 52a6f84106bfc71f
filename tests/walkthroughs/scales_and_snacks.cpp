/*
 * Plays levels about weighing, serving, squeezing and prying open, trying wrong moves before the
 * one that clears each level. The two scale levels share the helpers: IsAt compares places on the
 * screen, and LeansLeft reads the tilt of a beam. A wrong mark leaves the round running, so later
 * steps build on earlier ones; fruit_slices is the exception and expects a restart. The waits
 * after a drag give things time to glide home or a beam time to tip before their places are read.
 */
#include "playtest/walkthrough.h"

namespace {

/// Give or take the way from its middle to its pivot.
bool IsAt(const Spot& thing, const Spot& place) { return Length(thing.OnScreen() - place.OnScreen()) < 15; }

// The beam's own right-hand direction points upwards when its left end is down. A level beam gives
// false, so `!LeansLeft` alone does not prove a lean to the right.
bool LeansLeft(std::string_view beam) { return Player::Find(beam)->Right().y > 0; }

}  // namespace

WALKTHROUGH(heaviest_animal) {
    player.Tap("Cow");
    player.ExpectWrongMark();
    player.Tap("Chick");  // right, but only a guess so far
    player.ExpectWrongMark();
    player.Drag("Cat", {0, 250});
    player.Wait(0.7f);
    player.Expect(IsAt("Cat", "Upper/Beam/右/RightSeat"), "a stray animal goes home");
    player.Drag("Cow", "Pig");
    player.Wait(1.2f);
    player.Expect(LeansLeft("Lower/Beam") && !player.Sees("Proof"), "the pig outweighs the cow, which proves nothing");
    // The cow sits on the right of the lower beam, and the chick takes over that seat. With the
    // pig still on the left, the beam tipping the other way shows the chick to be the heavier.
    player.Drag("Chick", "Cow");
    player.Wait(1.2f);
    player.Expect(!LeansLeft("Lower/Beam") && IsAt("Chick", "Lower/Beam/右/RightSeat"), "the chick outweighs the pig");
    player.Drag("Cat", {0, 250});
    player.Wait(0.7f);
    player.Expect(IsAt("Cat", "Upper/Beam/右/RightSeat"), "a bystander's home moves with its pan");
    player.Tap("Chick");
    player.ExpectCleared();
}

WALKTHROUGH(empty_scale) {
    // Carried up to the corner, the hen stops at the edge of the picture.
    player.Press("Hen");
    player.MoveTo({340, 330});
    // Read before the release, since letting go sends the hen down to the lawn.
    const Vec3 held = player.Find("Hen")->LocalPosition();
    player.Expect(held.x <= 281 && held.y <= 261, "the hen to stay in the picture");
    player.MoveTo({0, 180});
    player.Release();
    player.Expect(IsAt("Hen", "Place3"), "an animal let go in the air goes back down to the lawn");
    player.Drag("Dog", "LeftSeat");
    player.Expect(IsAt("Pig", "Place2") && LeansLeft("Beam"), "the pig makes way for the dog");
    // Coming from the other pan, the dog trades places with the duck. When it came from the lawn,
    // the pig had to leave the scale instead.
    player.Drag("Dog", "RightSeat");
    player.Expect(IsAt("Duck", "LeftSeat") && !LeansLeft("Beam"), "the dog and the duck change pans");
    player.Tap("Weighed");
    player.ExpectWrongMark();
    player.Drag("Duck", {-60, -260});
    player.ExpectNotCleared();
    player.Drag("Dog", {90, -260});
    player.Expect(IsAt("Duck", "Place1") && IsAt("Dog", "Place5"), "each stands on a free place of its own");
    player.ExpectCleared();
}

WALKTHROUGH(fruit_slices) {
    const auto serve = [&](const std::string& slice, const std::string& fruit) {
        player.Drag(slice + "Slice", fruit + "/Plate");
    };
    const auto serveThePlainOnes = [&] {
        for (const char* fruit : {"Cabbage", "Lotus", "Pear", "Persimmon"}) serve(fruit, fruit);
    };
    const Vec2 home = Spot("PearSlice").OnScreen();
    serve("Orange", "Melon");
    // The pear is let go over a plate that the orange slice has yet to reach, so the plate must
    // count as taken from the drop and not from the arrival.
    player.Press("PearSlice");  // while the first still glides
    player.MoveTo(Spot("PearSlice").Offset(0, 12), 0);
    player.MoveTo("Melon/Plate", 0.05f);
    player.Release();
    player.Wait(0.5f);
    player.Expect(Length(Spot("PearSlice").OnScreen() - home) < 2, "a plate takes one slice");
    serveThePlainOnes();
    // This is the sixth slice, and only now is the swap of orange and melon judged.
    serve("Melon", "Orange");
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    serveThePlainOnes();
    serve("Orange", "Orange");
    serve("Melon", "Melon");
    player.ExpectCleared();
}

WALKTHROUGH(fresh_juice) {
    const auto squeeze = [&](float seconds) {
        player.PressPinch("Orange");
        player.MoveTo(Spot("Orange").Offset(25, 25));
        player.Wait(seconds);
        player.Shot("squeezed");
        player.Release();
    };
    player.Drag("Carton", "Cup");
    player.ExpectWrongMark();
    squeeze(1.5f);
    player.Wait(1.5f);
    player.Expect(player.Find("Juice")->Size().y == 0 && !player.Sees("水滴"), "drops beside the cup are lost");
    player.Expect(player.Find("Orange")->LocalScale().x == 1, "the orange springs back");
    player.Drag("Cup", Spot("Cup").Offset(230, 0));
    squeeze(0);
    // Drops fall at 0, 1 and 2 seconds of this squeeze, which with the one before makes four. A
    // height of 120 is therefore 30 a drop, and the next short squeeze adds the fifth, which wins.
    squeeze(2.4f);
    player.ExpectNotCleared();
    player.Expect(player.Find("Juice")->Size().y == 120, "one drop as a squeeze begins, then one a second");
    squeeze(0);
    player.ExpectCleared();
}

WALKTHROUGH(crocodile_hideout) {
    // Asked, with his mouth shut, he only mumbles.
    for (const char* part : {"Body", "UpperJaw"}) {
        player.Tap(part);
        player.Expect(player.Reads("没看见"), "the crocodile to mumble");
        // The words must be gone before the next part is tapped, or the old ones would pass for
        // its answer.
        player.WaitUntil([] { return !Player::Reads("没看见"); }, "him to stop", 3);
    }
    player.Tap("Bush");
    player.ExpectWrongMark();
    player.Pinch("Jaws", 1.6f);
    player.Expect(player.Find("UpperJaw")->Right().y < -0.1f && !player.Sees("Bird"), "half open shows nothing");
    player.Pinch("Jaws", 2.6f);
    player.ExpectNotCleared();
    player.Tap("Bird");
    player.ExpectCleared();
}

WALKTHROUGH(bread_filling) {
    player.Tap("Crust");
    player.Expect(player.Reads("从外面可看不出"), "the chef to say it cannot be seen from outside");
    player.Tap("Beans");
    player.ExpectWrongMark();
    // Opening to 2.8 is not enough and 3.3 is, so the loaf gives way somewhere between the two.
    player.Pinch("Loaf", 2.8f);
    player.ExpectNotCleared(3);
    player.Pinch("Loaf", 3.3f);
    player.ExpectCleared();
    // The two halves spring apart round the cheese.
    player.Wait(0.5f);
    player.Expect(
        player.Find("LeftHalf")->LocalPosition().x < -190 && player.Find("RightHalf")->LocalPosition().x > 190,
        "the halves to part");
}
