/*
 * Walks through levels that are solved by where, how far or how fast something is dragged. Most
 * try wrong moves first and check the mark or the hint they cause, then make the winning move and
 * expect the level to be cleared. A wrong attempt is often followed by a wait or a position check,
 * because the next move relies on things being back in place. Places are given as object names,
 * offsets from an object or plain coordinates.
 */
#include "playtest/walkthrough.h"

WALKTHROUGH(giant_carrot) {
    const auto stuck = [] { return Player::Reads("土太紧"); };
    player.Tap("CarrotGrip");
    player.ExpectWrongMark();
    // The hint has to be gone before the first pull, or the check after it could read the old one.
    player.WaitUntil([] { return !Player::Reads("土太紧"); }, "the rabbit to stop", 2);
    // Pulled straight up, it will not budge.
    player.Drag("CarrotGrip", {0, 280});
    player.Expect(stuck() && !player.Sees("LeftCrack") && !player.Sees("RightCrack"), "the soil to hold it");
    player.ExpectNotCleared();
    // Let go once one side is loose, it is no longer too tight to move.
    player.Drag("CarrotGrip", {-260, -60});
    player.Wait(0.3f);
    player.Expect(player.Sees("LeftCrack") && !stuck(), "the soil to give a little");
    // One press carries both pulls. The left side is loosened first, then the finger crosses to
    // the right without letting go, and the release follows.
    player.Press("CarrotGrip");
    player.MoveTo({-260, -60});
    player.ExpectNotCleared();
    player.Expect(player.Sees("LeftCrack") && !player.Sees("RightCrack"), "only the left side is loose");
    player.MoveTo({260, -60}, 0.6f);
    player.Release();
    player.ExpectCleared();
}

WALKTHROUGH(thirsty_elephant) {
    // Taken before anything is touched, as the reference for the spring back further down.
    const Vec2 tipAtRest = Spot("TrunkTip").OnScreen();
    player.Drag("LeakyBucket", "Pond");
    player.ExpectWrongMark();
    player.Press("TrunkTip");
    player.MoveTo({250, 150});
    player.Wait(0.1f);
    player.Expect(Distance(Spot("TrunkTip").OnScreen(), Spot(250, 150).OnScreen()) < 40, "the trunk swings past level");
    player.Release();
    player.ExpectWrongMark();
    player.Wait(0.5f);
    player.Expect(Distance(Spot("TrunkTip").OnScreen(), tipAtRest) < 1, "the trunk springs back");
    player.Drag("TrunkTip", "Pond");
    player.ExpectCleared();
}

WALKTHROUGH(exam_hourglass) {
    player.Tap("Teacher");
    player.ExpectWrongMark();
    // Grips the glass at an offset from its middle and carries it a quarter turn around that
    // middle.
    const auto turn = [&](Vec2 grip) {
        player.Press(Spot("Hourglass").Offset(grip.x, grip.y));
        player.Circle("Hourglass", 90, 0.5f);
        player.Release();
    };
    turn({0, 90});
    player.ExpectNotCleared();
    // The first turn brought the end held at the top round to the side, so this grip takes hold
    // elsewhere. The two quarters make the half turn that clears the level.
    turn({90, 0});  // by the other end, which must not make it jump
    player.ExpectCleared();
}

WALKTHROUGH(red_heart_toss) {
    const Vec2 home = Spot("Beanbag").OnScreen();
    const auto flick = [&](Vec2 stroke, float seconds) {
        player.Drag("Beanbag", Spot("Beanbag").Offset(stroke.x, stroke.y), seconds);
    };
    // The first stroke is about 175 long in 1.5 seconds, roughly 116 a second; the same stroke in
    // 0.2 seconds, about 870 a second, wins below. The second is as quick but only about 30 long,
    // and the third points down.
    const std::pair<Vec2, float> tooSlowShortOrBackwards[] = {{{70, 160}, 1.5f}, {{12, 28}, 0.2f}, {{0, -100}, 0.2f}};
    for (const auto& [stroke, seconds] : tooSlowShortOrBackwards) {
        flick(stroke, seconds);
        player.Wait(0.2f);
        player.Expect(Spot("Beanbag").OnScreen() == home, "only a flick throws the bag");
    }
    flick({-30, 170}, 0.2f);
    player.ExpectWrongMark();
    // The missed bag needs time to return, since the next flick starts from wherever it lies.
    player.Wait(1.5f);
    flick({70, 160}, 0.2f);
    player.Wait(0.2f);
    player.Expect(player.Find("Beanbag")->LocalAngle() != 0, "the bag spins as it flies");
    player.ExpectCleared();
    player.Wait(1);
    player.Expect(Distance(Spot("Beanbag").OnScreen(), home) < 1, "the bag is back at the boy's feet");
}

WALKTHROUGH(pet_the_hedgehog) {
    // Tells the face by comparing the sprite in use with the one loaded under that name.
    const auto looks = [](const char* face) {
        return Player::Find("Petter")->GetComponent<Image>()->sprite == Sprite::Load(face);
    };
    const Ref<SceneObject> hedgehog = player.Find("Hedgehog");
    player.Tap(hedgehog);
    player.WaitUntil([&] { return hedgehog->LocalScale().y > 1; }, "the hedgehog to bristle", 0.3f);
    player.ExpectWrongMark();
    player.Expect(player.Reads("好扎手") && looks("people/girl_sad"), "her pricked");
    const std::pair<Vec2, Vec2> prickly[] = {
        {{190, -220}, {-60, -220}},  // against the spines
        {{-40, -220}, {-40, 60}},    // across them
        {{-110, -260}, {50, -260}}   // stopping at the neck
    };
    for (const auto& [from, to] : prickly) {
        // Gives the reaction to the last stroke time to pass, so each mark belongs to its own
        // stroke.
        player.Wait(1);
        player.Drag(from, to);
        player.ExpectWrongMark();
    }
    player.Drag({-60, -220}, {200, -230});
    player.ExpectCleared();
    player.Wait(0.3f);
    player.Expect(!player.Sees("Ouch") && looks("people/girl_happy"), "a good stroke not to prick");
}

WALKTHROUGH(star_of_the_show) {
    player.Tap("MiddleLamp");
    player.ExpectWrongMark();
    player.Drag("ShyGirl", "Diva");
    player.ExpectWrongMark();
    player.Drag("HairStar", {300, 130});
    player.ExpectNotCleared();
    // An angle of 330 is 30 degrees short of a full turn, or 30 the other way; the lamp must stay
    // there although the star is dragged on.
    player.Expect(std::abs(player.Find("LeftLamp")->LocalAngle() - 330) < 0.1f, "a lamp stops at its limit");
    player.Drag("HairStar", Spot("ShyGirl").Offset(0, 100));
    player.ExpectCleared();
    player.Expect(Distance(Spot("HairStar").OnScreen(), Spot("Hairdo").OnScreen()) < 1, "the star sits in her hair");
}

WALKTHROUGH(shade_for_grandpa) {
    player.Tap("Grandpa");
    player.ExpectWrongMark();
    player.Drag("LeftBush", "TopLeaves");
    player.Drag("HotSun", {-240, 250});
    player.Expect(player.Reads("叶子太少"), "grandpa to find the shade too thin");
    player.Shot("too thin");
    player.ExpectNotCleared();
    // The opacity of the shade follows the boughs in place: one bush moved gives 2 of 3, about
    // 0.667.
    const float shade = player.Find("TreeShade")->Require<Image>()->color.a;
    player.Expect(std::abs(shade - 2.0f / 3) < 0.01f, "two boughs of three give two thirds of the shade");
    // The sun is moved away before the last bough goes up, to show that full shade alone does not
    // clear the level. It clears once the sun is back behind the leaves.
    player.Drag("HotSun", {0, 250});
    player.Drag("RightBush", "TopLeaves");
    player.ExpectNotCleared();
    player.Drag("HotSun", {-240, 250});
    player.ExpectCleared();
    player.Expect(!player.Sees("TooThin"), "no grumble once he dozes");
}
