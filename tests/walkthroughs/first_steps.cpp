/*
 * Plays five levels solved mainly by tapping or by a simple drag, trying the tempting wrong
 * touches before the right one. Animations are checked by reading a scale, angle or position,
 * waiting, and reading it again, so the early readings must stay ahead of the moves that change
 * them. The last level works out its taps from the angles it finds in the scene instead of
 * following a fixed list.
 */
#include "playtest/walkthrough.h"

WALKTHROUGH(caterpillar_mum) {
    const auto butterfly = [] { return Player::Find("Butterfly"); };
    player.ExpectNotCleared();
    player.WaitUntil([&] { return butterfly()->LocalScale().x < 0.8f; }, "the butterfly to flap its wings", 1);
    player.Tap("Snake");
    player.ExpectWrongMark();
    player.Tap("Butterfly");
    // She flies down to her child, and a heart grows over them.
    player.WaitFor("Love");
    // This has to come straight after the heart appears, while it is still small. The check after
    // the clear wants the same scale above 0.95.
    player.Expect(player.Find("Love")->LocalScale().x < 0.5f, "the heart to grow");
    player.WaitUntil([&] { return butterfly()->LocalPosition().x < -40; }, "her to land by the caterpillar", 1.5f);
    player.ExpectCleared();
    player.Expect(player.Find("Love")->LocalScale().x > 0.95f, "the heart to have grown");
}

WALKTHROUGH(last_candle) {
    const auto flame = [] { return Player::Find("Tall/Flame")->LocalScale().y; };
    // The flame's height at rest is not assumed: any change from this first reading counts as a
    // flicker.
    const float still = flame();
    player.WaitUntil([&] { return flame() != still; }, "the lit candles to flicker", 0.5f);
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
    const auto at = [](const std::string& name) { return Player::Find(name)->LocalPosition(); };
    const auto tipped = [](const std::string& name) { return std::abs(Player::Find(name)->LocalAngle()) > 5; };
    // Local positions are relative to each snowman's own parent, so the start of Bucket's hat and
    // scarf serves as the measure for Cap as well. They must be read before the cloud moves.
    const Vec3 hatOnTop = at("Bucket/Hat"), scarfOnTop = at("Bucket/Scarf");
    player.Drag("Cloud", Spot("Cloud").Offset(-120, 0));
    player.Wait(1.4f);
    player.Shot("melting");
    // The drag covers only 120, so the cloud has to travel on by itself to get past -170.
    player.Expect(player.Find("Cloud")->LocalPosition().x < -170 && player.Find("Sun")->LocalScale().x > 1.2f,
                  "the cloud drifts on out of the way, and the sun shines out big");
    // Pulling the cloud back towards the sun must no longer move it.
    player.Drag("Cloud", Spot("Cloud").Offset(150, 0));
    player.Expect(player.Find("Cloud")->LocalPosition().x < -170, "the cloud stays out of the way");
    player.ExpectNotCleared(2);
    // The names are std::string so that paths such as "Bucket/Hat" can be joined with +.
    for (const std::string snowman : {"Bucket", "Cap"}) {
        player.Expect(player.Find(snowman + "/Body")->LocalScale().y < 0.01f &&
                          at(snowman + "/Hat").y < hatOnTop.y - 200 && at(snowman + "/Scarf").y < scarfOnTop.y - 100 &&
                          tipped(snowman + "/Hat") && tipped(snowman + "/Scarf") &&
                          player.Find(snowman + "/Scarf")->LocalScale().y < 0.6f &&
                          std::abs(at(snowman + "/Hat").x - hatOnTop.x) > 50 &&
                          std::abs(at(snowman + "/Scarf").x - scarfOnTop.x) > 50,
                      "a snowman melted away, its hat and scarf fallen askew in the snow");
    }
    player.Expect(
        player.Find("TopHat/Body")->LocalScale().y < 0.01f && at("TopHat/Hat").y < 110 && at("TopHat/Scarf").y < -50,
        "the last one melted off 小明, its hat and scarf sitting on him");
    // The boy is tapped only now that the snowman over him has melted; before that, a tap on
    // TopHat was wrong.
    player.Tap("Boy");
    player.ExpectCleared();
}

WALKTHROUGH(sleepy_head) {
    player.Tap("Alarm");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // Lifted as the tip says, or tapped, the lid comes off.
    player.Drag("Lid", Spot("Lid").Offset(20, 120), 0.6f);
    player.WaitFor("Awake");
    // The level is reset so that the second way of opening the lid, a tap, starts from a closed
    // steamer.
    player.Tap("ResetButton");
    player.ExpectRestarted();
    player.Wait(1);
    // An advertisement may or may not follow the reset, so it is closed only if it shows; the lid
    // is dragged after that.
    if (player.Sees("AdClose")) player.Tap("AdClose");
    player.Wait(0.5f);
    player.Drag("Lid", Spot("Lid").Offset(20, -120), 0.6f);
    player.Wait(1.5f);
    player.Expect(!Player::Sees("Awake"), "a lid pushed down stays on");
    player.Tap("Lid");
    player.WaitFor("Awake");
    // The lid comes off the steamer and the smell of the buns drifts up to the bed.
    const Ref<SceneObject> lid = Player::Find("Lid");
    // std::remainder brings the sum to the nearest whole turn, so a lean stored as -75 or as 285
    // passes: 285 + 75 is 360, which leaves 0.
    player.Expect(Distance(Vec2(lid->LocalPosition()), Vec2(108, 30)) < 1 &&
                      std::abs(std::remainder(lid->LocalAngle() + 75, 360.0f)) < 1,
                  "the lid off the steamer, leaning against it");
    player.Expect(Player::Find("Aroma")->Require<Image>()->fillAmount > 0.5f, "the smell rising from the buns");
    player.Tap("Hen");
    player.Expect(!Player::Reads("再睡五分钟"), "nothing puts him back to sleep once the lid is off");
    player.ExpectCleared();
    player.Expect(std::abs(Player::Find("Awake")->LocalPosition().y - 115) < 1, "him sitting up wide awake");
}

WALKTHROUGH(pipes) {
    // Tiles from the tank to the spout, each with the clockwise quarter-turns at which it fits.
    constexpr std::pair<int, int> kRoute[] = {{0, 2}, {1, 0}, {2, 0}, {6, 1}, {5, 3}, {9, 1}, {13, 2}, {14, 0}};
    const auto turn = [&](int tile, int wanted) {
        const Ref<SceneObject> pipe = Player::Find(Format("Pipe{}", tile));
        // The stored angle grows counter-clockwise while the wanted turns are clockwise, so adding
        // the two gives the taps still needed. At 90 with 1 wanted, that is 2 taps: one back to
        // upright and one beyond. At 270 with 1 wanted, 4 % 4 leaves none.
        const int counterClockwise = static_cast<int>(std::lround(pipe->LocalAngle() / 90));
        for (int taps = (wanted + counterClockwise) % 4; taps > 0; --taps) {
            player.Tap(pipe);
            // The pipe gets time to finish its quarter turn before the next tap.
            player.Wait(0.35f);
        }
    };
    // Tile 15 is the last link and is not in kRoute. Set wrong here, it keeps the finished route
    // from clearing the level until it is put right below.
    turn(15, 1);  // joined to the rest, but not to the spout
    for (const auto& [tile, wanted] : kRoute) turn(tile, wanted);
    player.ExpectNotCleared(6);
    // Taps turn one way only, so going from 1 clockwise turn back to 0 takes three more.
    turn(15, 0);
    player.Tap("Pipe9");  // the board is locked by now
    player.Wait(0.5f);
    // One clockwise quarter, as the route asks for tile 9, is stored as 270, so the late tap has
    // changed nothing.
    Player::Expect(std::lround(Player::Find("Pipe9")->LocalAngle()) == 270, "the solved board stays as it is");
    player.WaitFor("Drops");
    player.Tap("Flower");
    player.Expect(!player.Sees("WrongMark"), "the watered flower is only looked at");
    player.ExpectNotCleared(0.5f);
    player.Shot("watered");
    player.ExpectCleared();
}
