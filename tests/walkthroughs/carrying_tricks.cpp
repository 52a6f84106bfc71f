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
    const auto near = [](const char* name, Vec2 place) {
        return Distance(Vec2(Player::Find(name)->LocalPosition()), place) < 15;
    };
    player.WaitUntil(
        [&] {
            return near("Sun", {-160, 170}) && near("Moon", {-30, 170});
        },
        "the sun and the moon to settle side by side, in front of 天", 1);
    player.WaitFor("Bright", 1);
    player.Expect(player.Sees("Cake") && !player.Sees("Sun") && !player.Sees("Moon") && !player.Sees("Calendar"),
                  "日 and 月 make 明, and the birthday cake is there");
    player.Wait(0.6f);
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_happy"), "her glad");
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
