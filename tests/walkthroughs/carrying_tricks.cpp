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
    const auto rocks = [] { return Player::Find("Hill")->Require<TweenAnimation>()->IsPlaying(); };
    const auto hillX = [] { return Player::Find("Hill")->LocalPosition().x; };
    // Pressed, or pushed down into the field, the hill only rocks on its skyline.
    player.Tap(Spot("Hill").Offset(60, -40));
    player.Expect(rocks(), "a tapped hill to rock");
    player.Wait(1);
    player.Drag(Spot("Hill").Offset(60, -40), Spot("Hill").Offset(60, -240));
    player.Expect(rocks() && hillX() == 110, "a hill pushed down to rock where it is");
    player.Wait(1);
    // Either way along the skyline it goes where the finger takes it, and so does the far one.
    const float farX = Player::Find("FarHill")->LocalPosition().x;
    player.Drag(Spot("FarHill").Offset(0, -30), Spot("FarHill").Offset(-80, -30));
    player.Expect(Player::Find("FarHill")->LocalPosition().x < farX - 60, "the far hill to slide too");
    player.Drag(Spot("Hill").Offset(60, -40), Spot("Hill").Offset(210, -40));
    player.Expect(std::abs(hillX() - 260) < 2, "the hill to follow the finger to the right");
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
