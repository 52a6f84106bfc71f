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
    const Spot calendar = Spot("Calendar").OnScreen() - screen::Center();
    player.Drag("Moon", "Sun");
    player.Tap(calendar);
    player.Expect(!player.Sees("WrongMark") && !player.Reads("改日期"),
                  "once the day has turned, nothing else answers");
    player.ExpectCleared();
}

WALKTHROUGH(bath_time) {
    player.Drag("Fish", "Tub");
    player.ExpectWrongMark();
    player.Drag("RedDot", {-50, -300});
    player.ExpectNotCleared();
    player.Shot("chasing");
    player.Drag("RedDot", Spot("Tub").Offset(0, 60));
    player.ExpectCleared();
}

WALKTHROUGH(wolf_in_wool) {
    player.Tap(Spot("Fleece").Offset(20, 60));
    player.ExpectWrongMark();
    const Vec2 over = Spot("NoProof").OnScreen() - Spot("Fleece").OnScreen();
    player.Expect(std::abs(over.x) < 60 && over.y > 80 && over.y < 220, "the sheep tapped answers over its own head");
    player.Shot("doubted");
    player.Drag("ZipPull", "Flank");
    player.ExpectNotCleared();
    player.Drag("ZipPull", Spot("Rump").Offset(40, 0), 0.8f);
    player.ExpectCleared();
}
