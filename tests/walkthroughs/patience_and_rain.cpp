// Levels won by letting time or the weather do the work.

#include "playtest/walkthrough.h"

WALKTHROUGH(raincloud_fire) {
    player.Tap("Flame2");
    player.ExpectWrongMark();
    player.Expect(player.Reads("好烫"), "the flames burn the hand that touches them");
    // Set down away from the fire, the bucket pours nothing and goes home.
    player.Drag("Bucket", Spot(-250, -20));
    player.Wait(0.2f);
    player.Expect(!player.Sees("Splash") && !player.Reads("水太少"), "no water thrown away from the fire");
    player.Expect(player.Find("Bucket")->LocalPosition().y < -380, "the bucket back at the granny's feet");
    // Thrown on the fire, its water splashes, and is too little.
    player.Drag("Bucket", "Flame1");
    player.WaitFor("Splash", 0.5f);
    player.Shot("splash");
    player.ExpectWrongMark();
    player.Expect(!player.Sees("Splash") && player.Reads("水太少"), "the splash gone, and the fire burning on");
    player.Expect(player.Find("Bucket")->LocalPosition().y < -380, "the bucket back at the granny's feet");

    player.ExpectNotCleared(10);
    player.ExpectWrongMark(6);
    player.Shot("burnt");
    player.ExpectRestarted();
    player.Wait(0.5f);

    // Rain on the left of the roof puts out the flames there; the level is won only when the last is out.
    player.Press("Cloud");
    player.MoveTo({40, 200}, 0.8f);
    player.WaitUntil([] { return !Player::Sees("Flame1"); }, "the rain to put out a flame", 4);
    player.ExpectNotCleared(1);
    // The rain falls straight down from the whole cloud, and soaks into the roof or the ground where it meets them.
    const float house = Spot("House").OnScreen().x, eaves = Spot("House").Offset(0, -150).OnScreen().y,
                ground = Spot("Ground").OnScreen().y;
    std::set<int> raining;
    List<std::pair<Ref<SceneObject>, float>> falling;
    for (int look = 0; look < 10; ++look, player.Wait(0.1f)) {
        List<std::pair<Ref<SceneObject>, float>> seen;
        for (const Ref<SceneObject>& drop : Player::FindAll("Rainfall/Drop")) {
            const Vec2 at = Spot(drop).OnScreen();
            int under = 0;
            while (++under <= 5 && std::abs(Spot(Format("Spout{}", under)).OnScreen().x - at.x) > 6) {
            }
            player.Expect(under <= 5, "every drop to fall straight down from the cloud");
            raining.insert(under);
            player.Expect(at.y > ground && (std::abs(at.x - house) > 150 || at.y > eaves),
                          "no rain falling through the roof or the ground");
            for (const auto& [was, y] : falling) player.Expect(was != drop || at.y < y - 5, "no drop left lying");
            seen.push_back({drop, at.y});
        }
        falling = seen;
    }
    player.Expect(raining.size() == 5, "rain from the whole width of the cloud");
    player.Expect(player.Sees("Flame3"), "a flame still burning on the right");
    player.Shot("rain");
    player.MoveTo({150, 200}, 0.5f);
    player.WaitUntil([] { return !Player::Sees("Flame1") && !Player::Sees("Flame2") && !Player::Sees("Flame3"); },
                     "the rain to put out every flame", 6);
    player.Release();
    player.ExpectCleared();
}
