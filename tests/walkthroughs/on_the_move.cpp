// Levels in which something grows, walks, wanders or is stacked.

#include "playtest/walkthrough.h"

namespace {

float XOf(const char* name) { return Player::Find(name)->LocalPosition().x; }

/// Starts the kitchen, catches these foods in turn and dodges all others.
void CatchInOrder(LevelPlayer& player, const List<std::string>& order) {
    player.Tap("Cook");
    player.Wait(0.1f);
    const Ref<SceneObject> plate = player.Find("Plate"), sky = player.Find("Falling");
    player.Press(Spot(plate).Offset(0, 40));
    const int empty = plate->ChildCount();
    for (int caught = 0; caught < order.Count(); caught = plate->ChildCount() - empty) {
        player.WaitUntil([&] { return sky->ChildCount() > 0; }, "a falling food");
        const Ref<SceneObject> food = sky->Child(0);
        const float x = food->LocalPosition().x;
        player.MoveTo({food->Name() == order[caught] ? x : x > 0 ? -240 : 240, -430}, 0.25f);
        player.WaitUntil([&] { return !food; }, "the food to land");
    }
    player.Release();
}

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
    player.Hold("Mosquito", 1.5f);
    player.ExpectNotCleared(4);
    player.Hold("Mosquito", 2);
    player.ExpectCleared();
}

WALKTHROUGH(leaky_balloon) {
    player.Tap("Pump");
    player.ExpectWrongMark();
    player.WaitUntil([&] { return !player.Sees("Hiss"); }, "the air to run out");
    player.Drag("Plaster", "Hole");
    for (int stroke = 0; stroke < 3; ++stroke) {
        player.ExpectNotCleared(1.3f);
        player.Tap("Pump");
        if (stroke == 1) player.Shot("pumping");
    }
    player.ExpectCleared();
    player.DrumOnThroughWinScreen("PumpHandle");
}

WALKTHROUGH(burger_order) {
    player.ExpectNotCleared();
    CatchInOrder(player, {"汉堡上(Clone)"});
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    const auto readOrder = [&] {
        List<std::string> order;
        for (const auto& layer : player.Find("Model")->Children()) order.push_back(layer->Name());
        order.erase(order.begin());  // the base
        return order;
    };
    List<std::string> mixedUp = readOrder();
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
    player.Expect(XOf("Walker") > XOf("Rock"), "the rock is in the way");
    player.Tap("Leap");
    player.Hold("WalkLeft", 1.9f);
    player.ExpectCleared();
}

WALKTHROUGH(faraway_house) {
    player.ExpectNotCleared();
    player.Drag("Kennel", "Cow");
    player.ExpectWrongMark();
    player.Drag("FarHouse", Spot("FarHouse").Offset(0, -150));
    player.ExpectNotCleared();
    player.Drag("FarHouse", "Cow");
    player.ExpectCleared();
}

WALKTHROUGH(endless_flies) {
    player.ExpectNotCleared(20);
    const Ref<SceneObject> swarm = player.Find("Swarm");
    player.Expect(swarm->ChildCount() + swarm->Parent()->Find("SpareFlies")->ChildCount() < 10, "flies are reused");
    player.Tap(swarm->Child(1));
    player.ExpectWrongMark();
    const auto hatIsClear = [&] {
        const Vec2 hat = player.Find("Hat")->Position();
        return std::ranges::none_of(swarm->Children(),
                                    [&](const auto& fly) { return Distance(fly->Position(), hat) < 0.9f; });
    };
    player.WaitUntil(hatIsClear, "no fly to be over the hat");
    player.Drag("Hat", "BinMouth");
    player.ExpectCleared();
}

WALKTHROUGH(tug_of_war) {
    const auto heave = [&](int times) {
        for (int i = 0; i < times && !player.IsCleared(); ++i) {
            player.Tap("Heave");
            player.Wait(0.2f);
        }
    };
    player.ExpectNotCleared();
    heave(30);
    player.ExpectWrongMark(8);
    player.ExpectRestarted();
    player.Wait(1);
    player.Drag(Spot("Line").Offset(0, -100), Spot("Line").Offset(-200, -100));
    player.ExpectNotCleared();
    heave(5);
    player.ExpectCleared();
}

WALKTHROUGH(paused_puppy) {
    player.Tap("Snap");
    player.ExpectWrongMark();
    player.Drag("Sausage", "Gap");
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
    Hop(player, "RLRL");
    player.Wait(0.5f);
    player.Expect(player.Find("Bird")->LocalPosition().y > 600, "the climb goes on from that branch");
    player.Drag("Bird", Spot("Nest").Offset(20, 0));
    player.Wait(0.4f);
    player.Expect(Distance(Vec2(player.Find("Bird")->LocalPosition()), {0, 1135}) < 2,
                  "the bird settles into the nest");
    player.ExpectCleared();
}
