#include "playtest/walkthrough.h"

WALKTHROUGH(new_year_queue) {
    const auto hang = [&](const char* animal, int lantern, float seconds = 0.5f) {
        player.Drag(animal, Format("Lantern{}", lantern), seconds);
        player.Wait(0.4f);
    };
    constexpr float kFlick = 0.05f;
    const Vec2 home = Spot("Cow").OnScreen();
    // A medal picked up is carried over the others.
    const Spot mouse = Spot("Mouse").OnScreen() - screen::Center();
    player.Press(mouse);
    player.MoveTo("Sheep");
    player.Expect(input::HitTest(Spot("Sheep").OnScreen()) == player.Find("Mouse"), "the mouse to show over the sheep");
    player.MoveTo(mouse);
    player.Release();
    player.Wait(0.5f);
    int lantern = 0;
    for (const char* bySize : {"Mouse", "Hen", "Rabbit", "Sheep", "Dog", "Cow"}) hang(bySize, ++lantern);
    player.ExpectWrongMark();

    hang("Hen", 5, kFlick);
    hang("Dog", 6, kFlick);
    Player::Expect(Distance(Spot("Cow").OnScreen(), home) < 1, "the cow is pushed back home");
    hang("Mouse", 1, kFlick);
    player.ExpectNotCleared(1);
    hang("Cow", 2, kFlick);
    player.ExpectCleared();
}

WALKTHROUGH(sheep_tower) {
    const auto stack = [&](const char* rider, const char* carrier) {
        player.Drag(rider, Spot(carrier).Offset(10, 190));
        player.Wait(1);
    };
    stack("Ram", "Fluffy");
    player.ExpectWrongMark();
    Player::Expect(Player::Sees("Flattened"), "the fluffy sheep gives way");
    player.Shot("flattened");
    const Vec2 pinned = Spot("Fluffy").OnScreen();
    player.Drag(Spot("Fluffy").Offset(0, -30), Spot("Fluffy").Offset(0, 300));
    Player::Expect(Distance(Spot("Fluffy").OnScreen(), pinned) < 1, "a flattened sheep cannot be picked up");

    stack("Ram", "Shorn");
    Player::Expect(!Player::Sees("Flattened"), "it gets up again");
    stack("Fluffy", "Ewe");
    player.ExpectNotCleared(1);
    stack("Ewe", "Ram");
    player.ExpectCleared();
}

WALKTHROUGH(baby_photo) {
    player.Drag("Pile", "PhotoFrame");
    player.ExpectWrongMark();
    player.ExpectNotCleared(1);
    for (int tap = 0; tap < 8; ++tap) player.Tap("Pile");  // once round the five, and on to the egg
    player.Drag("Pile", Spot("Pile").Offset(200, 0));
    player.ExpectNotCleared(1);
    player.Drag("Pile", "PhotoFrame");
    player.ExpectCleared();
}

WALKTHROUGH(third_worm) {
    player.Drag("Twig", "MiddleChick");
    player.ExpectWrongMark();
    player.Drag("LeftWorm", "LeftChick");
    player.Drag("RightWorm", "LeftChick");
    player.Wait(0.5f);
    player.Drag("RightWorm", "MiddleChick");
    player.ExpectNotCleared();
    player.Shot("angry");
    player.Drag("NumberWorm", "RightChick");
    player.ExpectCleared();
}

WALKTHROUGH(big_cheese) {
    const Spot mark = "CutMark";
    player.Drag("Cheese", "MouseHole");
    player.ExpectWrongMark();
    // Too low, too short, too steep.
    for (const auto& [from, to] :
         {std::pair<Vec2, Vec2>{{-120, -30}, {120, -30}}, {{-55, 0}, {55, 0}}, {{-77, -65}, {77, 65}}}) {
        player.Drag(mark.Offset(from.x, from.y), mark.Offset(to.x, to.y));
        player.ExpectWrongMark();
    }
    player.Drag(mark.Offset(-130, 15), mark.Offset(130, -5));
    player.ExpectNotCleared(1);
    player.Shot("cut");
    player.Drag("CheeseBase", "MouseHole");
    player.ExpectWrongMark();
    player.Drag("CheeseTip", "MouseHole");
    player.ExpectCleared();
}

WALKTHROUGH(santa_steps) {
    player.Tap("Santa");
    player.ExpectWrongMark();
    player.Rub("Drift", {60, 0}, 2);
    player.Drag("Snowball", "Doorstep");
    player.ExpectNotCleared(3);
    player.Shot("half");
    player.Rub("Drift", {60, 0}, 12);
    player.Drag("Snowball", "Doorstep");
    player.ExpectCleared();
}
