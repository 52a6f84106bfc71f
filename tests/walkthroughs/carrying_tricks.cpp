#include "playtest/walkthrough.h"

WALKTHROUGH(hungry_sheep) {
    const auto size = [](const char* name) { return Player::Find(name)->LocalScale().x; };
    player.ExpectNotCleared();
    player.Tap("Sheep");
    player.WaitUntil([] { return Player::Reads("我要吃草"); }, "the sheep to say what it wants", 0.5f);
    player.Drag("Cake", "Sheep");
    player.ExpectWrongMark();
    player.Drag("LeftCloud", "Sheep");
    player.ExpectWrongMark();
    const float sheep = size("Sheep");
    player.Drag("Grass", "Sheep");
    player.WaitFor("Heart", 1);
    player.Expect(size("Grass") < 0.2f && size("Sheep") > sheep + 0.2f, "the grass eaten up, and the sheep fuller");
    player.Expect(player.Find("Boy")->GetComponent<Image>()->sprite == Sprite::Load("people/boy_happy"), "him glad");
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
    player.Drag("ZipPull", "Flank");
    player.ExpectNotCleared();
    player.Drag("ZipPull", Spot("Rump").Offset(40, 0), 0.8f);
    player.ExpectCleared();
}
