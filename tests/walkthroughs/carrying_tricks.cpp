/*
 * Carries things about by drag to solve small scenes, and tries wrong carries and taps on the way.
 * Much of what is checked is in motion, so the walkthroughs note a position or size before a move
 * and compare it after, or poll while an animation runs. The order of steps matters: a check made
 * a moment later could miss a giggle, a leap or a jump that is already over.
 */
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
    // Noted after the refused offers and just before the grass, so the growth measured below comes
    // from the grass alone.
    const float sheep = size("Sheep");
    player.Drag("Grass", "Sheep");
    player.WaitFor("Heart", 1);
    player.Expect(size("Grass") < 0.2f && size("Sheep") > sheep + 0.2f, "the grass eaten up, and the sheep fuller");
    player.Expect(player.Find("Boy")->GetComponent<Image>()->sprite == Sprite::Load("people/boy_happy"), "him glad");
    player.ExpectCleared();
}

WALKTHROUGH(lost_chick) {
    // Bush, stone and box slide aside; nothing of the chick's is behind them.
    for (const auto& [cover, aside] : {std::pair("Bush", 90), std::pair("Box", -90)}) {
        const Vec2 before = Player::Find(cover)->LocalPosition();
        player.Drag(cover, Spot(cover).Offset(aside, 30));
        // The drag is about 95 long (90 across, 30 up), so a cover may stop well short of the
        // finger and still pass.
        player.Expect(Distance(Vec2(Player::Find(cover)->LocalPosition()), before) > 60, "the cover to slide aside");
    }
    player.Drag("Stone", {20, -160});
    player.Tap("Bird");
    player.ExpectWrongMark();
    // The "sun" behind the hill giggles when it is touched.
    const Ref<SceneObject> chick = Player::Find("RoundChick");
    const Vec2 sunAt = chick->LocalPosition();
    player.Tap(Spot("RoundChick").Offset(0, 40));
    bool giggles = false;
    // Looks five times, 0.05 seconds apart, starting right after the tap, because a single look
    // could catch the shaking chick just as it passes its resting place. Any difference at all
    // counts.
    for (int i = 0; i < 5 && !giggles; ++i, player.Wait(0.05f)) giggles = Vec2(chick->LocalPosition()) != sunAt;
    player.Expect(giggles, "the sun to shake with giggles");
    player.ExpectNotCleared();
    const auto rocks = [](const char* hill) { return Player::Find(hill)->Require<TweenAnimation>()->IsPlaying(); };
    const auto hillX = [] { return Player::Find("Hill")->LocalPosition().x; };
    // Pressed, or pushed down into the field, the hill only rocks on its skyline.
    player.Tap(Spot("Hill").Offset(60, -40));
    player.Expect(rocks("Hill"), "a tapped hill to rock");
    player.Wait(1);
    // Straight down by 200 with no sideways part, so the exact comparison with 110 below shows
    // that the hill did not slide at all.
    player.Drag(Spot("Hill").Offset(60, -40), Spot("Hill").Offset(60, -240));
    player.Expect(rocks("Hill") && hillX() == 110, "a hill pushed down to rock where it is");
    player.Wait(1);
    // Either way along the skyline it goes where the finger takes it, and so does the far one.
    const float farX = Player::Find("FarHill")->LocalPosition().x;
    player.Drag(Spot("FarHill").Offset(0, -30), Spot("FarHill").Offset(-80, -30));
    player.Expect(Player::Find("FarHill")->LocalPosition().x < farX - 60 && rocks("FarHill"),
                  "the far hill to slide too, and rock as it is let go");
    player.Drag(Spot("Hill").Offset(60, -40), Spot("Hill").Offset(210, -40));
    // The finger goes from 60 to 210 beside the hill's middle, which is 150 to the right, and 110
    // + 150 is 260.
    player.Expect(std::abs(hillX() - 260) < 2, "the hill to follow the finger to the right");
    player.Shot("found");
    // Works only after the hill has been slid off to the right.
    player.Tap("RoundChick");
    player.ExpectCleared();
    // The round chick bounces down to its mother, in front of the field, and she is glad.
    player.Expect(chick->LocalPosition().y < -250 && chick->SiblingIndex() > Player::Find("Meadow")->SiblingIndex(),
                  "the chick down in the field with the others");
    player.Expect(Player::Sees("Heart"), "a heart over the hen");
}

WALKTHROUGH(tomorrow) {
    player.Tap("Calendar");
    player.ExpectWrongMark();
    player.Drag("Sun", "Girl");
    player.ExpectNotCleared();
    // Kept as a point measured from the middle of the screen, so the tap below does not have to
    // look the calendar up again after the moon has met the sun.
    const Spot calendar = Spot("Calendar").OnScreen() - screen::Center();
    player.Drag("Moon", "Sun");
    // The same tap brought a wrong mark at the start, so its absence now shows that the scene has
    // stopped answering.
    player.Tap(calendar);
    player.Expect(!player.Sees("WrongMark") && !player.Reads("改日期"),
                  "once the day has turned, nothing else answers");
    const auto near = [](const char* name, Vec2 place) {
        return Distance(Vec2(Player::Find(name)->LocalPosition()), place) < 15;
    };
    // Both have to be near their places at the same moment; one that arrives and drifts off again
    // does not count.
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
    // Reads the position on every call, so the waits below follow the cat as she moves.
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
    // Drawing her this far left matters later: it gives her a long way back to the tub, and so a
    // time when the dot is already in it and she is not.
    player.WaitUntil([&] { return cat().x < -200; }, "the cat to follow the dot away");
    player.Shot("chasing");
    // Dropped in the tub, the dot waits for her to get there before she leaps.
    player.Drag("RedDot", Spot("Tub").Offset(0, 60));
    player.Expect(cat().y < -350 && cat().x < -15, "her to be still on her way");
    // She runs below -350 and lands at -285, so crossing this height means that she has left the
    // floor. The next wait asks for -150, well above where she ends up.
    player.WaitUntil([&] { return cat().y > -350; }, "the cat to leap", 3);
    player.Expect(!player.Sees("RedDot"), "the dot to go out");
    player.WaitUntil([&] { return cat().y > -150; }, "her to leap high", 0.5f);
    player.ExpectCleared();
    // Clearing comes before she has surely come to rest, so her final place is checked later.
    player.Wait(1.5f);
    player.Expect(Distance(Vec2(cat()), Vec2(205, -285)) < 5, "her to stay in the tub");
}

WALKTHROUGH(wolf_in_wool) {
    player.Tap(Spot("Fleece").Offset(20, 60));
    player.ExpectWrongMark();
    // From the fleece to the mark: at most 60 to either side, and between 80 and 220 above.
    const Vec2 over = Spot("NoProof").OnScreen() - Spot("Fleece").OnScreen();
    player.Expect(std::abs(over.x) < 60 && over.y > 80 && over.y < 220, "the sheep tapped answers over its own head");
    player.Shot("doubted");
    // Stopping at the flank leaves the zip half done. The next drag picks up the pull where this
    // one left it and goes 40 past the rump.
    player.Drag("ZipPull", "Flank");
    player.ExpectNotCleared();
    player.Drag("ZipPull", Spot("Rump").Offset(40, 0), 0.8f);
    // The fleece falls away and the wolf jumps up out of it.
    player.Expect(player.Sees("Wolf") && !player.Sees("Fleece") && !player.Sees("Zip"), "the wolf unmasked");
    bool jumped = false;
    player.WaitUntil(
        [&] {
            // Remembered once seen, because the wolf may be down again by the time the level is
            // cleared. Checking the height after the wait could miss the jump.
            jumped = jumped || Player::Find("Wolf")->LocalPosition().y > 35;
            return player.IsCleared();
        },
        "the level to be cleared");
    player.Expect(jumped, "the wolf to jump");
}

namespace {

/// Whether the lid of the noodle cup still rattles, watched for a moment.
bool LidRattles(LevelPlayer& player) {
    // Every later look is compared with this first one, not with the look before it, so a slow
    // drift adds up and is noticed too.
    const float before = player.Find("Lid")->LocalAngle();
    for (int i = 0; i < 6; ++i) {
        player.Wait(0.1f);
        // The remainder brings the difference into -180 to 180: from 0.1 to 359.8 is a turn of 0.3
        // degrees, not 359.7, and so counts as still.
        if (std::abs(std::remainder(player.Find("Lid")->LocalAngle() - before, 360.0f)) > 0.5f) return true;
    }
    // Reached after the full 0.6 seconds without a turn of more than half a degree; a rattling lid
    // returns sooner.
    return false;
}

}  // namespace

WALKTHROUGH(soaking_noodles) {
    player.Tap("Cup");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Hard"), "a bite of hard noodles");
    player.ExpectNotCleared(6);
    player.Expect(LidRattles(player) && player.Sees("Leak") && !player.Sees("Noodles"),
                  "left alone, the lid keeps lifting and the heat gets out");
    player.Tap("Cup");
    player.ExpectWrongMark();

    player.Drag("Book", "Lid");
    player.WaitFor("Weight");
    // Stillness is not enough, since a lid could rest askew; it must also lie within 0.05 degrees
    // of level.
    player.Expect(!LidRattles(player) && std::abs(std::remainder(player.Find("Lid")->LocalAngle(), 360.0f)) < 0.05f &&
                      !player.Sees("Leak"),
                  "the book holds the lid down flat");
    player.Shot("book");
    player.Tap("Cup");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Wait"), "the noodles need a little longer");

    // The bubbling has to be caught before the noodles show, which is why the two waits are kept
    // apart, with a check between them.
    player.WaitUntil([] { return Player::Sees("Gurgle"); }, "the noodles to bubble under the book");
    player.Expect(!player.Sees("Noodles"), "they bubble a while before they are soft");
    player.WaitUntil([] { return Player::Sees("Noodles"); }, "the noodles to soften under the book");
    // Gives the lid time to fall and settle before its edges are measured.
    player.Wait(0.6f);
    const Rect lid = Player::ScreenRect(player.Find("Lid")), cup = Player::ScreenRect(player.Find("Cup")),
               table = Player::ScreenRect(player.Find("Table"));
    player.Expect(std::abs(lid.min.y - (table.max.y - 4)) < 8 && lid.min.x < cup.max.x && lid.max.x > cup.max.x &&
                      player.Find("Weight")->LocalPosition().y < 0,
                  "the lid pops open and comes to stand on the table, leaning on the cup, and the book slides back");
    player.Shot("soft");
    // Softened, the noodles themselves are tapped; tapping the cup gave wrong marks all along.
    player.Tap("Noodles");
    player.ExpectCleared();
}
