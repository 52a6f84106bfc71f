#include "playtest/walkthrough.h"

WALKTHROUGH(caterpillar_mum) {
    player.ExpectNotCleared();
    player.Tap("Snake");
    player.ExpectWrongMark();
    player.Tap("Butterfly");
    player.ExpectCleared();
}

WALKTHROUGH(last_candle) {
    player.Tap("Tall");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Tap("Unlit");
    player.ExpectCleared();
}

WALKTHROUGH(snow_hideout) {
    player.Tap("TopHat");
    player.ExpectWrongMark();
    player.Tap("Cloud");
    player.ExpectNotCleared(1);
    Player::Expect(!Player::Sees("Puddles"), "a tap leaves the cloud where it is");
    player.Drag("Cloud", Spot("Cloud").Offset(-120, 0));
    player.Wait(1.4f);
    player.Shot("melting");
    player.ExpectNotCleared(2);
    player.Tap("Boy");
    player.ExpectCleared();
}

WALKTHROUGH(sleepy_head) {
    player.Tap("Alarm");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    player.Tap("Lid");
    player.WaitFor("Awake");
    // The lid comes off the steamer and the smell of the buns drifts up to the bed.
    const Ref<SceneObject> lid = Player::Find("Lid");
    player.Expect(Distance(Vec2(lid->LocalPosition()), Vec2(60, 130)) < 1 &&
                      std::abs(std::remainder(lid->LocalAngle() + 28, 360.0f)) < 1,
                  "the lid lifted off the steamer");
    player.Expect(Player::Find("Aroma")->Require<Image>()->fillAmount > 0.5f, "the smell rising from the buns");
    player.Tap("Hen");
    player.Expect(!Player::Reads("再睡五分钟"), "nothing puts him back to sleep once the lid is off");
    player.ExpectCleared();
    player.Expect(std::abs(Player::Find("Awake")->LocalPosition().y - 165) < 1, "him sitting up wide awake");
}

WALKTHROUGH(pipes) {
    // Tiles from the tank to the spout, each with the clockwise quarter-turns at which it fits.
    constexpr std::pair<int, int> kRoute[] = {{0, 2}, {1, 0}, {2, 0}, {6, 1}, {5, 3}, {9, 1}, {13, 2}, {14, 0}};
    const auto turn = [&](int tile, int wanted) {
        const Ref<SceneObject> pipe = Player::Find(Format("Pipe{}", tile));
        const int counterClockwise = static_cast<int>(std::lround(pipe->LocalAngle() / 90));
        for (int taps = (wanted + counterClockwise) % 4; taps > 0; --taps) {
            player.Tap(pipe);
            player.Wait(0.35f);
        }
    };
    turn(15, 1);  // joined to the rest, but not to the spout
    for (const auto& [tile, wanted] : kRoute) turn(tile, wanted);
    player.ExpectNotCleared(6);
    turn(15, 0);
    player.Tap("Pipe9");  // the board is locked by now
    player.Wait(0.5f);
    Player::Expect(std::lround(Player::Find("Pipe9")->LocalAngle()) == 270, "the solved board stays as it is");
    player.WaitFor("Drops");
    player.Tap("Flower");
    player.Expect(!player.Sees("WrongMark"), "the watered flower is only looked at");
    player.ExpectNotCleared(0.5f);
    player.Shot("watered");
    player.ExpectCleared();
}
