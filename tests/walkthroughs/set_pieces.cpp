/*
 * Plays six levels through to the win, making wrong moves on the way and checking what the screen
 * shows after them. Objects are found by their scene names, so the strings here must match those
 * in the levels. Steps build on the state that earlier ones left behind, such as a card already
 * swapped or a can already emptied, so their order matters. The helpers at the top hold gestures
 * and checks that need a pause or a comparison in screen space.
 */
#include "playtest/walkthrough.h"

namespace {

// The tolerance is under one unit, so a card still sliding into place fails; callers wait out the
// slide first.
bool LiesOn(const char* card, const char* horse) { return Distance(Spot(card).OnScreen(), Spot(horse).OnScreen()) < 1; }

bool MarkedAt(const Spot& spot) {
    // Several marks may be up at once, so one near the spot is enough, and with none at all the
    // answer is false.
    for (const Ref<SceneObject>& mark : Player::FindAll("WrongMark")) {
        if (Distance(Spot(mark).OnScreen(), spot.OnScreen()) < 20) return true;
    }
    return false;
}

void FreeTheFoal(LevelPlayer& player) {
    player.WaitFor("SwipeHint");
    // The arrow's x is read once as a baseline, so any change from it within half a second counts
    // as waving.
    const float arrow = player.Find("SwipeArrow")->LocalPosition().x;
    player.WaitUntil([&] { return player.Find("SwipeArrow")->LocalPosition().x != arrow; }, "the arrow to wave", 0.5f);
    player.Shot("cracked");
    // The stroke runs from 80 right of the horse's centre to 100 left of it, so it passes right
    // across the horse.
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
    // The drops must already be there, so callers wait for them by name before asking.
    const float from = player.Find(drops)->LocalPosition().y;
    player.Wait(0.1f);
    // Sees comes first, so drops that have gone in the meantime give false without being looked up
    // again.
    return player.Sees(drops) && player.Find(drops)->LocalPosition().y != from;
}

// The first tap picks a panel and the second trades places with it. Naming one panel twice just
// taps it twice.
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
    // Tries to undo the swap. The check below passes only if this drag changes nothing.
    player.Drag("GoldCard", "BrownHorse");
    player.Wait(0.7f);
    player.Expect(LiesOn("GoldCard", "WoodenHorse") && LiesOn("BronzeCard", "BrownHorse"), "one swap, for good");
    player.Tap("StartRace");
    FreeTheFoal(player);
    player.ExpectCleared();
}

WALKTHROUGH(bookworm) {
    const auto page = [](const char* side) { return Player::Find(side)->Require<Label>()->text; };
    const auto print = [] { return Player::Find("Print")->Require<CanvasGroup>()->alpha; };
    const auto caught = [] {
        return Player::Find("Bookmark")->GetComponent<Image>()->sprite == Sprite::Load("levels/bookworm/worm_caught");
    };
    const auto fib = [] { return Player::Reads("我是书签"); };
    const Spot tail = Spot("Bookmark").Offset(0, -90);  // the rest of it is under the book
    // Taken before anything pulls the bookmark. The spot follows the bookmark while this point
    // stays put, so later checks measure the pull against it.
    const Vec2 home = tail.OnScreen();
    player.ExpectNotCleared();
    player.Tap("Print");
    player.ExpectWrongMark();
    player.Tap(tail);
    player.ExpectWrongMark();
    player.Expect(fib() && !caught(), "the bookmark to say that it is only a bookmark");
    // The words must be gone before the tug further down, or the wait for them to return would
    // pass on the old ones.
    player.WaitUntil([&] { return !fib(); }, "the bookmark to fall quiet", 3);

    // Turned leaf by leaf, the words are eaten away and the book runs out, with no worm on any page.
    TurnLeaves(player, "PageBack", 9);
    // Left pages are even and right pages odd, so the opening has nothing to print on the left and
    // must leave it blank.
    player.Expect(page("LeftNumber").empty() && page("RightNumber") == "1", "the book opens at page 1, not 0");
    player.Expect(print() == 1, "the first pages are full of words");
    player.Tap("PageOn");
    player.WaitFor("Leaf", 0.2f);
    player.Wait(0.5f);
    player.Expect(!player.Sees("Leaf") && page("LeftNumber") == "2", "a leaf turned over");
    TurnLeaves(player, "PageOn", 12);
    // One leaf is two pages: from 2 on the left, twelve leaves lead to 2 + 24 = 26.
    player.Expect(page("LeftNumber") == "26" && print() < 1 && print() > 0.5f, "the words begin to thin out");
    TurnLeaves(player, "PageOn", 2);
    player.Expect(print() == 0, "every word on the page is eaten");
    player.Shot("eaten");
    player.Tap("Tunnel");
    player.ExpectWrongMark();
    // The left page is 30 by now, so ten leaves reach 50 and the eleventh tap must not turn past
    // the end.
    TurnLeaves(player, "PageOn", 11);
    player.Expect(page("LeftNumber") == "50" && page("RightNumber") == "51", "the last page");
    player.ExpectNotCleared();

    // A tug is not enough: it slides back in and says it again.
    player.Drag(tail, tail.Offset(0, -25), 0.3f);
    player.WaitUntil(fib, "the bookmark to slide back in and insist", 1);
    player.Expect(Distance(tail.OnScreen(), home) < 1 && !caught() && !player.Sees("WrongMark"),
                  "the bookmark back where it was, with no mark for a tug");
    player.ExpectNotCleared();
    player.Drag(tail, tail.Offset(0, -200), 0.6f);
    player.Wait(0.4f);
    // Screen y grows upwards, so hanging out means a smaller y than at home.
    player.Expect(caught() && tail.OnScreen().y < home.y - 150, "the worm itself hanging out of the book");
    player.Shot("pulled");
    player.ExpectCleared();
}

WALKTHROUGH(snowman_comic) {
    player.ExpectNotCleared();
    // Picking a panel and tapping it again must leave the order alone, as the swaps below count on
    // it. Starting from Slumped, Whole, Puddle, Dripping, the next three give Puddle, Slumped,
    // Dripping, Whole, which is the wrong way round.
    SwapPanels(player, "Whole", "Whole");
    SwapPanels(player, "Slumped", "Puddle");
    SwapPanels(player, "Whole", "Slumped");
    SwapPanels(player, "Whole", "Dripping");  // from small to big, as if it were being built
    player.Tap("HandIn");
    player.ExpectWrongMark();
    SwapPanels(player, "Whole", "Puddle");
    player.ExpectNotCleared();
    // This gives Whole, Dripping, Slumped, Puddle, and the right order wins without another tap on
    // HandIn.
    SwapPanels(player, "Slumped", "Dripping");
    player.ExpectCleared();
}

WALKTHROUGH(robot_hand_game) {
    player.Tap("ThrowRock");
    player.Tap("ThrowPaper");  // lost in the shake
    player.ExpectNotCleared();
    // Rock in the boy's hand also shows that the second tap was ignored, since it would have shown
    // Paper.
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
    const Spot left = Spot("Hearth").Offset(-170, 0), right = Spot("Hearth").Offset(170, 0);
    player.Press(left);
    player.MoveTo(Spot("Hearth").Offset(-40, 0), 0.1f);
    // The angle is taken as a difference from 0, so a tilt stored as 359.5 counts as half a degree
    // and not as a flicker.
    player.WaitUntil([] { return std::abs(DeltaAngle(0, Player::Find("Fire")->LocalAngle())) > 1; },
                     "the fire to flicker as the hand comes over it", 0.3f);
    player.MoveTo(right, 0.2f);
    player.Expect(Player::Sees("Ember1") && !Player::Sees("Ember0"), "a wide sweep fans the fire a size bigger");
    // The finger has stayed down since the press, so this sweep adds to the one before it.
    player.MoveTo(left);
    player.Expect(Player::Sees("Ember2"), "and the next one bigger still");
    player.Release();
    player.ExpectWrongMark();
    player.Expect(Player::Sees("Ember0") && Player::Reads("风一停"), "lifting the finger lets the fire sink back");
    player.Shot("dwindled");
    // A reach of 25 is too narrow, and swings of 200 straight up have no sideways width, so
    // neither may feed the fire.
    player.Rub("Hearth", {25, 0}, 12);
    player.Rub("Hearth", {0, 200}, 10);
    player.ExpectNotCleared();
    player.Expect(Player::Sees("Ember0"), "a jiggle or upright swings do not fan it");
    // Quick strokes a little wider than the fire fan it as well as slow wide ones.
    player.Rub("Hearth", {75, 0}, 8);
    player.ExpectCleared();
}

WALKTHROUGH(last_drop) {
    player.Drag("Gardener", "Bud");
    player.ExpectWrongMark();
    player.Drag("FullCan", "Bud");
    player.WaitFor("Shower", 0.5f);
    player.Expect(Falls(player, "Shower"), "the water to pour");
    player.Shot("pouring");
    // Five seconds lets the can run dry, which must not win by itself and leaves the EmptyCan
    // tapped next.
    player.ExpectNotCleared(5);
    player.Shot("empty");
    player.Tap("EmptyCan");
    player.ExpectWrongMark();
    // The same drag was wrong at the start; it wins only now that the can has been emptied.
    player.Drag("Gardener", "Bud");
    player.WaitFor("Weeping", 0.5f);
    player.Expect(Falls(player, "Weeping"), "her tears to fall on the bud");
    player.ExpectCleared();
}
