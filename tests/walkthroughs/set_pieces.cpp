#include "playtest/walkthrough.h"

namespace {

bool LiesOn(const char* card, const char* horse) { return Distance(Spot(card).OnScreen(), Spot(horse).OnScreen()) < 1; }

bool MarkedAt(const Spot& spot) {
    for (const Ref<SceneObject>& mark : Player::FindAll("WrongMark")) {
        if (Distance(Spot(mark).OnScreen(), spot.OnScreen()) < 20) return true;
    }
    return false;
}

void FreeTheFoal(LevelPlayer& player) {
    player.WaitFor("SwipeHint");
    const float arrow = player.Find("SwipeArrow")->LocalPosition().x;
    player.WaitUntil([&] { return player.Find("SwipeArrow")->LocalPosition().x != arrow; }, "the arrow to wave", 0.5f);
    player.Shot("cracked");
    player.Drag(Spot("WoodenHorse").Offset(80, 0), Spot("WoodenHorse").Offset(-100, 0), 0.3f);
    player.WaitFor("Foal", 0.3f);  // the swipe frees it at once, long before it would kick its way out
}

void TurnLeaves(LevelPlayer& player, const char* button, int leaves) {
    for (int i = 0; i < leaves; ++i) {
        player.Tap(button);
        player.Wait(0.3f);
    }
}

/// Whether drops keep falling, a moment apart.
bool Falls(LevelPlayer& player, const char* drops) {
    const float from = player.Find(drops)->LocalPosition().y;
    player.Wait(0.1f);
    return player.Sees(drops) && player.Find(drops)->LocalPosition().y != from;
}

void SwapPanels(LevelPlayer& player, const char* one, const char* other) {
    for (const char* panel : {one, other}) {
        player.Tap(panel);
        player.Wait(0.4f);
    }
}

}  // namespace

WALKTHROUGH(horse_race) {
    player.ExpectNotCleared();
    player.Tap("StartRace");  // the gold left on the brown horse
    player.WaitFor("SwipeHint");
    player.Shot("cracked");
    player.WaitFor("Winner", 6);  // left alone, the foal kicks its way out and wins all the same
    player.ExpectWrongMark(1);
    player.Expect(MarkedAt("GoldCard"), "the wrong mark on the gold medal");
    player.Shot("lost");
    player.ExpectRestarted();
    player.Wait(1);

    player.Drag("GoldCard", Spot("GoldCard").Offset(-250, 0));
    player.Wait(0.5f);
    player.Expect(LiesOn("GoldCard", "BrownHorse"), "a card dropped on the track to go home");
    player.Drag("GoldCard", "WoodenHorse");
    player.Wait(0.7f);
    player.Drag("GoldCard", "BrownHorse");
    player.Wait(0.7f);
    player.Expect(LiesOn("GoldCard", "WoodenHorse") && LiesOn("BronzeCard", "BrownHorse"), "one swap, for good");
    player.Tap("StartRace");
    FreeTheFoal(player);
    player.ExpectCleared();
}

WALKTHROUGH(bookworm) {
    const auto leftPage = [] { return Player::Find("LeftNumber")->Require<Label>()->text; };
    player.ExpectNotCleared();
    player.Tap("Bookmark");
    player.ExpectWrongMark();
    player.Tap("Worm");  // still under the print
    player.ExpectWrongMark();
    TurnLeaves(player, "PageBack", 10);
    player.Expect(leftPage() == "0", "the book to stop at its first page");
    TurnLeaves(player, "PageOn", 27);
    player.Expect(leftPage() == "50", "the book to stop at its last page");
    player.Tap("Worm");
    player.ExpectCleared();
}

WALKTHROUGH(snowman_comic) {
    player.ExpectNotCleared();
    SwapPanels(player, "Whole", "Whole");
    SwapPanels(player, "Slumped", "Puddle");
    SwapPanels(player, "Whole", "Slumped");
    SwapPanels(player, "Whole", "Dripping");  // from small to big, as if it were being built
    player.Tap("HandIn");
    player.ExpectWrongMark();
    SwapPanels(player, "Whole", "Puddle");
    player.ExpectNotCleared();
    SwapPanels(player, "Slumped", "Dripping");
    player.ExpectCleared();
}

WALKTHROUGH(robot_hand_game) {
    player.Tap("ThrowRock");
    player.Tap("ThrowPaper");  // lost in the shake
    player.ExpectNotCleared();
    player.Expect(player.Sees("BoyHand/Rock") && player.Sees("RobotHand/Rock"), "a tie");
    player.Tap("ThrowScissors");
    player.ExpectWrongMark();
    player.Tap("ThrowPaper");
    player.ExpectWrongMark();
    player.Expect(player.Sees("BoyHand/Paper") && player.Sees("RobotHand/Scissors"), "scissors to cut paper");
    player.Shot("lost");
    player.Drag("RealStone", "RobotFist");
    player.ExpectCleared();
}

WALKTHROUGH(campfire) {
    player.Drag("WetLog", "Hearth");
    player.ExpectWrongMark();
    for (int i = 0; i < 8; ++i) player.Drag(Spot("Hearth").Offset(-170, 0), Spot("Hearth").Offset(170, 0));
    player.Rub("Hearth", {0, 200}, 10);
    player.ExpectNotCleared();
    player.Rub("Hearth", {170, 0}, 8);
    player.ExpectCleared();
}

WALKTHROUGH(last_drop) {
    player.Drag("Gardener", "Bud");
    player.ExpectWrongMark();
    player.Drag("FullCan", "Bud");
    player.WaitFor("Shower", 0.5f);
    player.Expect(Falls(player, "Shower"), "the water to pour");
    player.Shot("pouring");
    player.ExpectNotCleared(5);
    player.Shot("empty");
    player.Tap("EmptyCan");
    player.ExpectWrongMark();
    player.Drag("Gardener", "Bud");
    player.WaitFor("Weeping", 0.5f);
    player.Expect(Falls(player, "Weeping"), "her tears to fall on the bud");
    player.ExpectCleared();
}
