// Levels in which something grows, walks, wanders or is stacked.

#include "playtest/walkthrough.h"

namespace {

// This is a local position, so two results can be compared only for objects placed in the same
// parent space.
float XOf(const char* name) { return Player::Find(name)->LocalPosition().x; }

/// Starts the kitchen, catches these foods in turn and dodges all others.
void CatchInOrder(LevelPlayer& player, const List<std::string>& order) {
    player.Tap("Cook");
    player.Wait(0.1f);
    const Ref<SceneObject> plate = player.Find("Plate"), sky = player.Find("Falling");
    player.Press(Spot(plate).Offset(0, 40));
    // Whatever the plate holds at the start is not a catch. If it began with one child, three
    // children would mean two foods caught, and order[2] would be wanted next.
    const int empty = plate->ChildCount();
    // The count is read back from the plate instead of being stepped, so a dodged food leaves the
    // same entry of the order waiting for the next one.
    for (int caught = 0; caught < order.Count(); caught = plate->ChildCount() - empty) {
        player.WaitUntil([&] { return sky->ChildCount() > 0; }, "a falling food");
        const Ref<SceneObject> food = sky->Child(0);
        const float x = food->LocalPosition().x;
        // A wanted food is met at its own x, any other is dodged on the opposite side: one falling
        // at x 100 sends the plate to -240.
        player.MoveTo({food->Name() == order[caught] ? x : x > 0 ? -240 : 240, -430}, 0.25f);
        // The reference turns false once the food object is destroyed. Only then is the plate
        // counted again, so the same food is not handled twice.
        player.WaitUntil([&] { return !food; }, "the food to land");
    }
    player.Release();
}

// Any letter but L hops right. The wait after each tap lets one hop finish before the next.
void Hop(LevelPlayer& player, std::string_view sides) {
    for (const char side : sides) {
        player.Tap(side == 'L' ? "HopLeft" : "HopRight");
        player.Wait(0.7f);
    }
}

}  // namespace

WALKTHROUGH(greedy_mosquito) {
    player.Drag("Swatter", "Mosquito");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // This hold is too short, and the four seconds after it show that the level does not clear
    // late either.
    player.Hold("Mosquito", 1.5f);
    player.ExpectNotCleared(4);
    player.Hold("Mosquito", 2);
    player.ExpectCleared();
    // Too heavy to fly, it drops on its side to the ground.
    const Ref<SceneObject> mosquito = player.Find("Mosquito");
    // The right-hand side of the mosquito must point almost straight down: -0.95 allows a tilt of
    // about 18 degrees from the vertical.
    player.Expect(Distance(Vec2(mosquito->LocalPosition()), Vec2(195, -355)) < 1 && mosquito->Right().y < -0.95f,
                  "the mosquito to lie on the ground");
}

WALKTHROUGH(leaky_balloon) {
    const auto balloon = [] { return Player::Find("Balloon")->LocalScale().x; };
    // Both values are taken before the first stroke, as the later checks measure against the
    // handle at rest and the slack balloon.
    const float handle = player.Find("PumpHandle")->LocalPosition().y, slack = balloon();
    player.Tap("Pump");
    player.WaitUntil([&] { return player.Find("PumpHandle")->LocalPosition().y < handle - 30; },
                     "the handle to go down", 0.3f);
    player.WaitUntil([&] { return balloon() > slack + 0.2f; }, "the balloon to fill", 1);
    player.WaitFor("Hiss");  // and the air hisses out of the hole
    player.ExpectWrongMark();
    player.WaitUntil([&] { return !player.Sees("Hiss"); }, "the air to run out");
    // Compared exactly, so the balloon must return to its very starting size and not just near it.
    player.Expect(balloon() == slack, "the balloon slack again");
    const float ground = player.Find("Airship")->LocalPosition().y;
    player.Drag("Plaster", "Hole");
    for (int stroke = 0; stroke < 3; ++stroke) {
        // Checked before each of the three strokes, this shows that the plaster with no, one or
        // two strokes does not win, and it also gives each stroke time to finish.
        player.ExpectNotCleared(1.3f);
        player.Tap("Pump");
        if (stroke == 1) player.Shot("pumping");
    }
    player.ExpectCleared();
    player.Expect(player.Find("Airship")->LocalPosition().y > ground + 150, "the mouse to float up in its basket");
    player.DrumOnThroughWinScreen("PumpHandle");
}

WALKTHROUGH(burger_order) {
    // Layers stand one on another, from the bottom up.
    const auto stacked = [](std::string_view name) {
        // Relies on the children being listed from the bottom up. Heights 0, 20 and 40 pass, while
        // 0, 20 and 23 fail because 23 is less than 5 above 20. An inactive layer is not tested
        // itself, but the next one is still measured against it.
        const List<Ref<SceneObject>> layers = Player::Find(name)->Children();
        for (int i = 1; i < layers.Count(); ++i) {
            if (layers[i]->IsActive() && layers[i]->LocalPosition().y < layers[i - 1]->LocalPosition().y + 5)
                return false;
        }
        return true;
    };
    player.Expect(stacked("Model"), "the model burger to stand in layers");
    player.ExpectNotCleared();
    // Caught without end, the fillings pile up until the stack topples, and then no more fall.
    player.Tap("Cook");
    player.Wait(0.1f);
    const Ref<SceneObject> plate = player.Find("Plate"), sky = player.Find("Falling");
    player.Press(Spot(plate).Offset(0, 40));
    while (plate->ChildCount() < 12) {
        player.WaitUntil([&] { return sky->ChildCount() > 0; }, "a falling food");
        const Ref<SceneObject> food = sky->Child(0);
        const float x = food->LocalPosition().x;
        // Everything is caught but the top bun, which is dodged because catching it ends the try,
        // as the next attempt shows.
        player.MoveTo({food->Name() != "汉堡上(Clone)" ? x : x > 0 ? -240 : 240, -430}, 0.25f);
        player.WaitUntil([&] { return !food; }, "the food to land");
        player.Expect(stacked("Plate"), "the caught foods to pile up on the plate");
    }
    player.ExpectWrongMark();
    // Remembers the foods already in the air when the stack topples. These may still land, but a
    // food that is not among them is a new one. Comparing counts would miss a new food that
    // appeared as another landed.
    const List<Ref<SceneObject>> falling = sky->Children();
    player.Wait(1.3f);
    player.Expect(std::ranges::all_of(sky->Children(), [&](const auto& food) { return falling.Contains(food); }),
                  "no more food to fall");
    player.Release();
    player.ExpectRestarted();
    player.Wait(1);
    CatchInOrder(player, {"汉堡上(Clone)"});
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    // The model's layers and the falling foods carry the same names, so this list can go straight
    // to CatchInOrder. It is read again for the last try instead of being kept, so that it follows
    // the model standing after the restart.
    const auto readOrder = [&] {
        List<std::string> order;
        for (const auto& layer : player.Find("Model")->Children()) order.push_back(layer->Name());
        order.erase(order.begin());  // the base
        return order;
    };
    List<std::string> mixedUp = readOrder();
    // Swaps only the first filling, and for one that is sure to differ: lettuce becomes a patty,
    // and anything else becomes lettuce.
    mixedUp[0] = mixedUp[0] == "生菜(Clone)" ? "肉饼(Clone)" : "生菜(Clone)";
    CatchInOrder(player, mixedUp);
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    CatchInOrder(player, readOrder());
    player.ExpectCleared();
}

WALKTHROUGH(round_the_world) {
    player.Hold("WalkRight", 1);
    player.ExpectWrongMark();
    for (int leap = 0; leap < 3; ++leap) player.Tap("Leap");
    player.Hold("WalkRight", 1.5f);
    player.Expect(XOf("Walker") < XOf("Wall"), "the wall holds");
    player.Hold("WalkLeft", 2);
    player.Expect(XOf("Walker") > XOf("Rock") && XOf("Walker") < XOf("Rock") + 100, "the rock is in the way");
    player.Tap("Leap");
    // Pressed and held by hand instead of for a fixed time, as the walk must last until the duck
    // has left on one side and come back on the other.
    player.Press("WalkLeft");
    player.WaitUntil([] { return XOf("Walker") > 300; }, "the duck to come back round on the far right");
    player.Wait(0.2f);
    player.Release();
    player.Hold("WalkRight", 1);  // and round the other way, back to the near side of the rock
    player.Expect(XOf("Walker") < XOf("Rock"), "the duck to come round from the far left");
    // The duck already stands to the left of the rock, so no second leap is needed.
    player.Hold("WalkLeft", 1.5f);
    player.ExpectCleared();
}

WALKTHROUGH(faraway_house) {
    player.ExpectNotCleared();
    player.Drag("Kennel", "Cow");
    player.ExpectWrongMark();
    // Brought only part of the way, the house must have grown but not yet count as delivered.
    player.Drag("FarHouse", Spot("FarHouse").Offset(0, -150));
    player.Expect(player.Find("FarHouse")->LocalScale().x > 0.3f, "the house to look bigger nearer");
    player.ExpectNotCleared();
    player.Drag("FarHouse", "Cow");
    player.ExpectCleared();
    player.Expect(Distance(Vec2(player.Find("FarHouse")->LocalPosition()), Vec2(80, -220)) < 1,
                  "the house to settle round the cow");
}

WALKTHROUGH(endless_flies) {
    player.ExpectNotCleared(20);
    const Ref<SceneObject> swarm = player.Find("Swarm");
    // Counts the flies in use and the spare ones together. If each new fly were made afresh, the
    // sum would keep growing over the twenty seconds before.
    player.Expect(swarm->ChildCount() + swarm->Parent()->Find("SpareFlies")->ChildCount() < 10, "flies are reused");
    player.Tap(swarm->Child(1));
    player.ExpectWrongMark();
    // A fly over the hat could take the press meant for the hat, and touching a fly brings the
    // wrong mark. The drag therefore waits until none is within 0.9 of it.
    const auto hatIsClear = [&] {
        const Vec2 hat = player.Find("Hat")->Position();
        return std::ranges::none_of(swarm->Children(),
                                    [&](const auto& fly) { return Distance(fly->Position(), hat) < 0.9f; });
    };
    // The stink rises off the bin, and each fly buzzes up and down.
    player.WaitUntil([] { return Player::Find("Stink")->LocalPosition().y > -120; }, "the stink to rise", 1);
    const Ref<SceneObject> wings = swarm->Child(0)->Child(0);
    const float buzz = wings->LocalPosition().y;
    player.Wait(0.1f);
    player.Expect(wings->LocalPosition().y != buzz, "the fly to buzz");
    player.WaitUntil(hatIsClear, "no fly to be over the hat");
    // Let go a little off the bin, the lid settles on it, and the flies go off.
    player.Drag("Hat", Spot("BinMouth").Offset(35, 25));
    player.ExpectCleared();
    player.Expect(Distance(player.Find("Hat")->Position(), player.Find("BinMouth")->Position()) < 0.01f,
                  "the lid to sit on the bin");
    player.WaitUntil([] { return !Player::Sees("Swarm"); }, "the flies to go", 1.5f);
}

WALKTHROUGH(tug_of_war) {
    const auto heave = [&](int times) {
        // Stops as soon as the level is cleared, so that no taps go on after the win.
        for (int i = 0; i < times && !player.IsCleared(); ++i) {
            player.Tap("Heave");
            player.Wait(0.2f);
        }
    };
    player.ExpectNotCleared();
    // Thirty pulls at about five a second still lose, whereas five are enough once the line has
    // been moved.
    heave(30);
    player.ExpectWrongMark(8);
    // Taken after the loss, to show that a further pull no longer moves the rope.
    const float lost = XOf("Tug");
    player.Tap("Heave");
    player.Expect(
        XOf("Tug") == lost && player.Find("Boy")->GetComponent<Image>()->sprite == Sprite::Load("people/boy_sad"),
        "the dog has won, the rope stays, and 小明 is sad");
    player.ExpectRestarted();
    player.Wait(1);
    player.Drag(Spot("Line").Offset(0, -100), Spot("Line").Offset(-200, -100));
    player.ExpectNotCleared();
    heave(5);
    player.ExpectCleared();
    // The difference is taken round the circle, so an angle given as 325 matches -35 as well.
    player.Expect(std::abs(DeltaAngle(player.Find("Dog")->LocalAngle(), -35)) < 1, "the dog pulled off its feet");
}

WALKTHROUGH(paused_puppy) {
    player.Tap("Snap");
    player.ExpectWrongMark();
    player.Expect(player.Reads("拍糊了"), "the photo to come out blurred");
    player.Drag("Sausage", "Gap");
    // Read once the sausage lies in the gap. The not-cleared check lets time pass, so equal
    // positions mean that the puppy really stands still, and also that stopping it without a photo
    // does not win.
    Vec3 place = player.Find("Puppy")->Position();
    player.ExpectNotCleared();
    player.Expect(player.Find("Puppy")->Position() == place, "the puppy stands still");
    player.Drag("Sausage", {0, -400});
    player.Wait(0.5f);
    player.Expect(player.Find("Puppy")->Position() != place, "the puppy runs again");
    player.Drag("Sausage", "Gap");
    player.Tap("Snap");
    player.ExpectCleared();
}

WALKTHROUGH(bird_goes_home) {
    // The tree is seen through its window only: above it, no branch of it is under the finger.
    const Ref<SceneObject> aboveWindow = input::HitTest(Spot(0, 380).OnScreen());
    player.Expect(!aboveWindow || !aboveWindow->IsChildOf(player.Find("Tree")), "the tree cut off at its window");
    Hop(player, "R");
    player.ExpectWrongMark();
    player.Wait(1.5f);
    Hop(player, "L");
    player.Tap("ResetButton");  // the next climb must count its branches from the ground
    player.ExpectRestarted();
    player.Wait(1);
    if (player.Sees("AdClose")) player.Tap("AdClose");
    player.Wait(0.5f);
    // The full way up from the ground takes six hops. A branch still counted from before the reset
    // would put this sequence out of step.
    Hop(player, "LRRLRL");
    player.Wait(0.5f);
    player.Expect(player.Find("Bird")->LocalPosition().y > 600, "the bird is on the last branch");
    player.Shot("top");
    Hop(player, "R");
    player.ExpectWrongMark();
    player.Wait(2.5f);
    player.Drag("Bird", {-140, 40});
    player.ExpectWrongMark();
    player.Wait(2.5f);
    player.Drag("Bird", {120, -30});  // onto the second branch
    player.Wait(0.6f);
    // The second branch is where the first two hops of LRRLRL lead, so only the last four remain.
    Hop(player, "RLRL");
    player.Wait(0.5f);
    player.Expect(player.Find("Bird")->LocalPosition().y > 600, "the climb goes on from that branch");
    // Let go 20 to the side of the nest, the bird must still end at the nest's own place, within 2
    // units.
    player.Drag("Bird", Spot("Nest").Offset(20, 0));
    player.Wait(0.4f);
    player.Expect(Distance(Vec2(player.Find("Bird")->LocalPosition()), {0, 1135}) < 2,
                  "the bird settles into the nest");
    player.ExpectCleared();
}
