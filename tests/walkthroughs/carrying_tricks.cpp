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
    // Bush, stone and box slide aside; nothing of the chick's is behind them.
    for (const auto& [cover, aside] : {std::pair("Bush", 90), std::pair("Box", -90)}) {
        const Vec2 before = Player::Find(cover)->LocalPosition();
        player.Drag(cover, Spot(cover).Offset(aside, 30));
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
    for (int i = 0; i < 5 && !giggles; ++i, player.Wait(0.05f)) giggles = Vec2(chick->LocalPosition()) != sunAt;
    player.Expect(giggles, "the sun to shake with giggles");
    player.ExpectNotCleared();
    const auto rocks = [](const char* hill) { return Player::Find(hill)->Require<TweenAnimation>()->IsPlaying(); };
    const auto hillX = [] { return Player::Find("Hill")->LocalPosition().x; };
    // Pressed, or pushed down into the field, the hill only rocks on its skyline.
    player.Tap(Spot("Hill").Offset(60, -40));
    player.Expect(rocks("Hill"), "a tapped hill to rock");
    player.Wait(1);
    player.Drag(Spot("Hill").Offset(60, -40), Spot("Hill").Offset(60, -240));
    player.Expect(rocks("Hill") && hillX() == 110, "a hill pushed down to rock where it is");
    player.Wait(1);
    // Either way along the skyline it goes where the finger takes it, and so does the far one.
    const float farX = Player::Find("FarHill")->LocalPosition().x;
    player.Drag(Spot("FarHill").Offset(0, -30), Spot("FarHill").Offset(-80, -30));
    player.Expect(Player::Find("FarHill")->LocalPosition().x < farX - 60 && rocks("FarHill"),
                  "the far hill to slide too, and rock as it is let go");
    player.Drag(Spot("Hill").Offset(60, -40), Spot("Hill").Offset(210, -40));
    player.Expect(std::abs(hillX() - 260) < 2, "the hill to follow the finger to the right");
    player.Shot("found");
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

namespace {

/// Whether the lid of the noodle cup still rattles, watched for a moment.
bool LidRattles(LevelPlayer& player) {
    const float before = player.Find("Lid")->LocalAngle();
    for (int i = 0; i < 6; ++i) {
        player.Wait(0.1f);
        if (std::abs(std::remainder(player.Find("Lid")->LocalAngle() - before, 360.0f)) > 0.5f) return true;
    }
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
    player.Expect(!LidRattles(player) && std::abs(std::remainder(player.Find("Lid")->LocalAngle(), 360.0f)) < 0.05f &&
                      !player.Sees("Leak"),
                  "the book holds the lid down flat");
    player.Shot("book");
    player.Tap("Cup");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Wait"), "the noodles need a little longer");

    player.WaitUntil([] { return Player::Sees("Gurgle"); }, "the noodles to bubble under the book");
    player.Expect(!player.Sees("Noodles"), "they bubble a while before they are soft");
    player.WaitUntil([] { return Player::Sees("Noodles"); }, "the noodles to soften under the book");
    player.Wait(0.6f);
    player.Expect(player.Find("Lid")->LocalPosition().x > 100 && player.Find("Weight")->LocalPosition().y < 0,
                  "the lid pops open and the book slides back onto the table");
    player.Shot("soft");
    player.Tap("Noodles");
    player.ExpectCleared();
}
