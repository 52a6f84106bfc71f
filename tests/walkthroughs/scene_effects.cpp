/*
 * Plays levels in which the scene answers with movement, and checks that answer as well as the
 * verdict. The usual pattern is to note a position, height or scale, act, and compare afterwards;
 * WaitUntil catches passing moments such as a dodge or a bounce. Mistakes come first and the
 * clearing move later, on the same scene, so the order of steps matters. Only falling_durian
 * expects a restart between its tries.
 */
#include "playtest/walkthrough.h"

WALKTHROUGH(swallowed_coins) {
    player.Tap("Refund");
    player.ExpectWrongMark();
    player.Expect(player.Reads("一点反应也没有"), "the dead machine does nothing at all");
    // With the plant in front of the socket the plug finds nothing to go into, so the plant has to
    // be moved before the same drag can bring power.
    player.Drag("Plug", "Plant");
    player.ExpectNotCleared();
    player.Expect(!player.Sees("Lights"), "no power while the plant hides the socket");
    player.Drag("Plant", Spot("Plant").Offset(0, 260));
    player.Drag("Plug", "Socket");
    player.WaitFor("Lights");
    player.ExpectNotCleared();
    player.Tap("Refund");
    player.Wait(1.3f);
    // Five coins from -200 to 200 leave four gaps, 100 each if they are even. The ends are
    // compared exactly, so the coins must have come to rest, which the wait of 1.3 seconds allows
    // for.
    const auto row = player.Find("Row")->Children();
    player.Expect(row.Count() == 5 && row[0]->LocalPosition().x == -200 && row[4]->LocalPosition().x == 200,
                  "five coins in a centred row");
    player.ExpectCleared();
}

WALKTHROUGH(nimble_mosquito) {
    player.Tap("Mosquito");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // Carried about and let go away from the pig, it flies home, with no dodge and no mark.
    const Vec2 rest = Spot("Mosquito").OnScreen();
    player.Drag("Mosquito", {-250, 330});
    player.WaitUntil([&] { return Distance(Spot("Mosquito").OnScreen(), rest) < 1; }, "it to fly home", 1.5f);
    // Being home once is not enough: a dodge set off by the release would show in this half
    // second, and the second look would find the mosquito away.
    player.Wait(0.5f);
    player.Expect(Distance(Spot("Mosquito").OnScreen(), rest) < 1, "it to stay home, with no dodge");
    // Swatted again, and caught by the picture while it dodges: the touch area flies with it.
    const float home = Spot("Insect").OnScreen().x;
    player.Tap("Mosquito");
    // More than 120 to the right of home means the dodge is under way. The press then goes to the
    // Insect picture, not to the Mosquito touch area that was tapped, which shows that the two
    // move together.
    player.WaitUntil([&] { return Spot("Insect").OnScreen().x > home + 120; }, "the mosquito to dodge");
    player.Press("Insect");
    player.MoveTo("Pig", 0.5f);
    player.Release();
    // It lands on the pig and drinks; the pig twitches, and a bump swells.
    const Ref<Image> belly = player.Find("Belly")->Require<Image>();
    // The stages are awaited in the order they happen, each with its own limit: the twitch, the
    // full belly, then Sated. Being full does not clear the level; the tap on Sated does.
    player.WaitUntil([] { return Player::Find("Pig")->LocalAngle() != 0; }, "the pig to feel the bite", 1.2f);
    player.WaitUntil([&] { return belly->fillAmount == 1; }, "its belly to fill", 3);
    player.Expect(player.Find("Bump")->Require<Image>()->color.a == 1, "a bump on the pig");
    player.WaitFor("Sated");
    player.ExpectNotCleared();
    player.Shot("sated");
    player.Tap("Sated");
    player.ExpectCleared();
    const Ref<SceneObject> insect = player.Find("Insect");
    player.Expect(
        std::abs(insect->LocalAngle() - 180) < 1 && Distance(Vec2(insect->LocalPosition()), Vec2(130, -245)) < 1,
        "it to tumble down onto the ground, too full to fly");
}

WALKTHROUGH(unlocked_lock) {
    for (const char* key : {"GoldKey", "BlueKey", "PinkKey"}) {
        player.Drag(key, "Padlock");
        player.ExpectWrongMark();
    }
    // The bow is 230 above the middle of the padlock. A tap there must do nothing, and a pull of
    // 110 upwards opens the lock, with no key used.
    const Spot bow = Spot("Padlock").Offset(0, 230);
    player.Tap(bow);
    player.ExpectNotCleared();
    player.Drag(bow, bow.Offset(0, 110));
    player.ExpectCleared();
}

WALKTHROUGH(hot_lid) {
    const auto y = [](const char* name) { return Player::Find(name)->LocalPosition().y; };
    const auto flames = [] { return Player::Find("Fire")->LocalScale().y; };
    const float steam = y("Steam");
    player.WaitUntil([&] { return y("Steam") != steam; }, "the steam to drift over the lid", 0.5f);
    player.Tap("Lid");
    player.ExpectWrongMark();
    player.Tap("Pot");
    player.ExpectWrongMark();
    for (const char* log : {"TopLog", "MiddleLog"}) {
        // Taken again for each log, so that each has to raise the flames and lift corn and lid by
        // more than 15 on its own. Readings from before the loop would let one strong log make up
        // for a weak one.
        const float fire = flames(), corn = y("Popcorn"), lid = y("Lid");
        player.Drag(log, "Fire");
        player.Wait(0.6f);
        player.Expect(flames() > fire && y("Popcorn") > corn + 15 && y("Lid") > lid + 15,
                      "each log to lift the fire, and the corn with the lid on it");
    }
    player.ExpectNotCleared(3);
    player.Shot("rising");
    player.Drag("BottomLog", "Fire");
    player.WaitUntil([&] { return y("Lid") > 60; }, "the lid to fly up", 1);
    // The same tap burned at the start, so it has to land while the lid is in the air, right after
    // it passes 60.
    player.Tap("Lid");  // cool enough now to touch
    player.Expect(!player.Sees("Ouch"), "the flying lid not to burn");
    player.WaitUntil(
        [] {
            // The test for an empty list has to come first, because front() on an empty list is
            // undefined. Until the particles exist the poll simply goes on.
            return !Player::FindComponents<Particles>().empty() &&
                   Player::FindComponents<Particles>().front()->Count() > 0;
        },
        "the corn to pop out", 1);
    player.WaitUntil([&] { return Player::Find("Chef")->LocalAngle() != 0; }, "the chef to dance", 1.5f);
    player.Expect(!player.Sees("Steam") && y("Lid") > 100, "the lid blown off, and no steam left");
    player.Expect(player.Find("Chef")->GetComponent<Image>()->sprite == Sprite::Load("people/chef_happy"), "him glad");
    player.ExpectCleared();
}

WALKTHROUGH(last_biscuit_roll) {
    player.Drag("Tin", "Girl");
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    float rollX = Spot("Roll").OnScreen().x;
    for (int pat = 0; pat < 3; ++pat) {
        player.Tap("TinBottom");
        player.Wait(0.3f);
        player.Expect(Spot("Roll").OnScreen().x > rollX + 20, "each pat to shake the roll nearer the mouth");
        // Moving the mark along makes each pat gain more than 20 of its own, so three pats bring
        // the roll over 60 nearer.
        rollX = Spot("Roll").OnScreen().x;
        if (pat == 1) player.Shot("patted");
    }
    player.ExpectNotCleared();
    player.Expect(player.Find("Girl")->GetComponent<Image>()->sprite == Sprite::Load("people/girl_surprised"),
                  "her surprised to see it come out");
    player.Shot("out");
    const float out = Spot("Roll").OnScreen().x;
    player.Tap("TinBottom");  // one pat too many leaves it where it is
    player.Wait(0.3f);
    player.Expect(Spot("Roll").OnScreen().x == out, "the roll to stay out");
    // The roll is grabbed 70 to the right of its middle. Pulling that end off to empty space must
    // not win; the same grab carried to the girl does.
    const Spot end = Spot("Roll").Offset(70, 0);
    player.Drag(end, end.Offset(-200, 200));
    player.ExpectNotCleared();
    player.Drag(end, "Girl");
    player.ExpectCleared();
}

WALKTHROUGH(falling_durian) {
    player.Drag("Pig", {200, -350});
    player.ExpectWrongMark();
    player.Tap("Durian");
    player.ExpectWrongMark();
    player.Expect(player.Reads("扎手"), "the durian to prick");
    // The press is held without moving until the durian falls on the pig, which counts as a loss
    // even though the tree was never dragged.
    player.Press({-20, -150});  // a hand on the tree, but it stays there
    player.ExpectWrongMark(15);
    player.Expect(player.Find("Pig")->GetComponent<Image>()->sprite == Sprite::Load("animals/pig"), "the pig woken");
    player.Shot("hit");
    const Vec3 planted = player.Find("Orchard")->LocalPosition();
    // The hand is still down from the press above, so this would pull the tree 220 to the right if
    // it could still be moved.
    player.MoveTo({200, -150});
    player.Expect(player.Find("Orchard")->LocalPosition() == planted, "the tree to stay put once its durian is down");
    player.Release();
    player.ExpectRestarted();
    player.Wait(1);
    player.Drag({-20, -150}, {40, -150});
    player.ExpectNotCleared(1);
    player.Expect(player.Sees("Seconds"), "a tree moved a little keeps its durian over the pig until it is ripe");
    // Picks the tree up where the last drag left it, 60 from its start, and takes it to 250 from
    // its start. The first move was too short to save the pig, and this one is enough.
    player.Drag({40, -150}, {230, -150});
    const auto durianY = [] { return Player::Find("Durian")->LocalPosition().y; };
    // Within 1 of -5 is where the durian passes or rests on the grass, so the wait ends without
    // depending on how long the bounce takes.
    player.WaitUntil([&] { return std::abs(durianY() + 5) < 1; }, "the durian to fall and bounce onto the grass", 3);
    player.ExpectCleared();
}

WALKTHROUGH(iceberg_ahead) {
    const auto boat = [] { return Player::Find("Boat")->LocalPosition().x; };
    // The lens's starting place, kept as an offset from the screen's centre like the other drag
    // targets, so that the lens can be put back there twice.
    const Spot aside = Spot("Lens").OnScreen() - screen::Center();
    player.Tap("Iceberg");
    player.ExpectWrongMark();
    const float moored = boat();
    player.Tap("Boat");
    player.WaitUntil([&] { return boat() > moored + 30; }, "the boat to bump into the iceberg", 0.5f);
    player.ExpectWrongMark();
    // Lens and sun are tried one at a time before they are joined: first the lens under the cloud,
    // then the sun without the lens. Neither may clear the level.
    player.Drag("Lens", {160, 70});
    player.ExpectNotCleared(6);  // under the cloud, the lens has no sun to gather
    player.Drag("Lens", aside);
    player.Drag("Cloud", {-200, 240});
    player.ExpectNotCleared(2);  // and the sun alone melts nothing
    player.Expect(!player.Sees("Beam"), "no beam without the lens");
    player.Drag("Lens", {160, 70});
    player.WaitFor("Beam");
    player.Shot("melting");
    // Taking the lens away part way must put the beam out, and the level must still be winnable
    // when it comes back.
    player.Drag("Lens", aside);
    player.WaitUntil([] { return !Player::Sees("Beam"); }, "the beam to go with the lens", 1);
    player.Drag("Lens", {160, 70});
    player.WaitFor("Beam");
    player.ExpectCleared();
    player.Expect(boat() > 150, "the boat to sail past where the iceberg was");
}

WALKTHROUGH(fourth_apple) {
    // Anywhere over the open crate will do, each to its own side.
    const Spot opening = "Opening";
    player.Drag("LeftApple", opening.Offset(-210, 0));
    player.Drag("MiddleApple", opening.Offset(-160, 0));
    player.Drag("RightApple", opening.Offset(160, 0));
    player.Expect(player.Sees("PackedRightApple"), "three apples in the crate");
    player.Drag("Tomato", opening.Offset(210, 0));
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // Let go between the spots where the left and middle apples were dropped, which shows that a
    // taken spot does not turn the fourth apple away.
    player.Drag("PrintedApple", opening.Offset(-180, 0));
    player.ExpectCleared();
}

WALKTHROUGH(melon_crossing) {
    const auto place = [](const char* name) { return Spot(name).OnScreen() - screen::Center(); };
    player.Drag(Spot("Granny").Offset(0, 60), {260, -100});
    player.ExpectWrongMark();
    player.ExpectNotCleared();
    // A car answers a tap, up or down the road, with the same warning.
    for (const char* car : {"RedCar", "BlueCar"}) {
        // Within 100 of -100 means a height between -200 and 0, so the tap meets the car while it
        // is on the road.
        player.WaitUntil([&] { return std::abs(player.Find(car)->LocalPosition().y + 100) < 100; }, "a car mid-road");
        player.Tap(car);
        player.ExpectWrongMark();
        player.Expect(player.Reads("车只让斑马线"), "the warning that cars give way only at a crossing");
    }
    player.Drag("Melon", {40, 150});  // anywhere on the road
    player.WaitUntil([&] { return player.Find("Melon")->LocalAngle() != 0; }, "the melon to roll", 1.5f);
    player.Wait(1.4f);  // the cars come up to the stripes
    // Both positions are compared as one pair and exactly, so a creep by either car in half a
    // second fails.
    const auto cars = [&] { return std::pair(player.Find("RedCar")->Position(), player.Find("BlueCar")->Position()); };
    const auto stopped = cars();
    player.Wait(0.5f);
    player.Expect(cars() == stopped, "the cars wait at the crossing");
    player.Wait(0.3f);
    player.Shot("crossing");
    player.ExpectCleared();
    player.Expect(
        Distance(place("Melon"), Vec2(200, -225)) < 5 && player.Find("Stripes")->Require<Image>()->fillAmount == 1,
        "the melon to have rolled a crossing from kerb to kerb along the near stop line");
    player.Expect(player.Find("Melon")->Require<Image>()->sprite == Sprite::Load("levels/melon_crossing/bare_melon") &&
                      place("Granny").x > 250,
                  "the melon bare, and granny across");
}
