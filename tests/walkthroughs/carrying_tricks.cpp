#include "playtest/walkthrough.h"

WALKTHROUGH(hungry_sheep) {
    player.ExpectNotCleared();
    player.Drag("Cake", "Sheep");
    player.ExpectWrongMark();
    player.Drag("LeftCloud", "Sheep");
    player.ExpectWrongMark();
    player.Drag("Grass", "Sheep");
    player.ExpectCleared();
}

WALKTHROUGH(lost_chick) {
    player.Drag("Stone", {20, -160});
    player.Tap("Bird");
    player.ExpectWrongMark();
    player.Tap(Spot("RoundChick").Offset(0, 40));
    player.ExpectNotCleared();
    player.Drag("Hill", {-90, 86});
    player.Shot("found");
    player.Tap("RoundChick");
    player.ExpectCleared();
}

WALKTHROUGH(tomorrow) {
    player.Tap("Calendar");
    player.ExpectWrongMark();
    player.Drag("Sun", "Girl");
    player.ExpectNotCleared();
    player.Drag("Moon", "Sun");
    player.ExpectCleared();
}

WALKTHROUGH(bath_time) {
    const auto cat = [&] { return player.Find("Cat")->LocalPosition(); };
    player.Tap("Cat");
    player.ExpectWrongMark();
    player.Expect(player.Reads("我才不洗澡呢"), "the cat to refuse a bath");
    player.Drag("Fish", "Tub");
    player.ExpectWrongMark();
    // Held high over the tub, the dot brings her only to its side.
    player.Drag("RedDot", Spot("Tub").Offset(0, 250));
    player.WaitUntil([&] { return cat().x > 150; }, "the cat to come after the dot");
    player.ExpectNotCleared();
    player.Drag("RedDot", {-280, -300});
    player.WaitUntil([&] { return cat().x < -200; }, "the cat to follow the dot away");
    player.Shot("chasing");
    // Dropped in the tub, the dot waits for her to get there before she leaps.
    player.Drag("RedDot", Spot("Tub").Offset(0, 60));
    player.Expect(cat().y < -350 && cat().x < -15, "her to be still on her way");
    player.WaitUntil([&] { return cat().y > -350; }, "the cat to leap", 3);
    player.Expect(!player.Sees("RedDot"), "the dot to go out");
    player.WaitUntil([&] { return cat().y > -150; }, "her to leap high", 0.5f);
    player.ExpectCleared();
    player.Wait(1.5f);
    player.Expect(Distance(Vec2(cat()), Vec2(205, -285)) < 5, "her to stay in the tub");
}

WALKTHROUGH(wolf_in_wool) {
    player.Tap(Spot("Fleece").Offset(20, 60));
    player.ExpectWrongMark();
    player.Drag("ZipPull", "Flank");
    player.ExpectNotCleared();
    player.Drag("ZipPull", Spot("Rump").Offset(40, 0), 0.8f);
    player.ExpectCleared();
}
