/*
 * Plays levels won by scrubbing, dragging, sorting, or tapping in time or in sequence. Each
 * walkthrough makes wrong or half-finished attempts first and expects them to be refused, then
 * plays the right answer through to the cleared check. The helpers above the walkthroughs turn a
 * gesture or a whole round into one call, and some hand back what they saw so that later steps can
 * act on it. Steps lean on the state left by earlier ones, so their order matters, above all
 * around a restart.
 */
#include "playtest/walkthrough.h"

namespace {

/// Goes over an area in rows `spacing` apart, with the finger already down.
void Scrub(LevelPlayer& player, Vec2 center, Vec2 reach, float spacing) {
    // Rows run from top to bottom and include both edges when the spacing divides the height: a
    // reach of 45 with spacing 18 gives rows at 45, 27, 9, -9, -27 and -45. The spacing must be
    // above zero or the loop never ends. The finger stays down on the slanting way back to the
    // next row.
    for (float y = reach.y; y >= -reach.y; y -= spacing) {
        player.MoveTo(center + Vec2(-reach.x, y), 0.25f);
        player.MoveTo(center + Vec2(reach.x, y), 0.25f);
    }
}

// The grip is only where the finger lands; the area is given by its own center, so a tool can be
// picked up in one place and used in another.
void ScrubWith(LevelPlayer& player, const Spot& grip, Vec2 center, Vec2 reach, float spacing) {
    player.Press(grip);
    Scrub(player, center, reach, spacing);
    player.Release();
}

void TapEach(LevelPlayer& player, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        player.Tap(name);
        player.Wait(0.4f);
    }
}

/// Starts the dance and returns what to tap for each of its poses.
List<std::string> WatchDance(LevelPlayer& player) {
    player.Tap("Begin");
    List<std::string> moves;
    // Each round records one pose and then waits for the rest between poses, so a pose held for
    // many frames is not counted twice and the same pose danced twice running still gives two
    // moves.
    while (moves.Count() < 7) {
        player.WaitUntil([&] { return !player.Sees("Master/Rest"); }, "a pose");
        // The pose's name leads to its button: "Master/Left" in sight adds "DoLeft".
        for (const std::string pose : {"Left", "Right", "Leap", "Nap", "Ball"}) {
            if (player.Sees("Master/" + pose)) moves.push_back("Do" + pose);
        }
        player.WaitFor("Master/Rest");
    }
    // The answer buttons must be in sight before a caller starts to press them.
    player.WaitFor("Moves");
    return moves;
}

/// Taps a button, and sees it swell under the finger.
void PressButton(LevelPlayer& player, const std::string& name) {
    const Ref<SceneObject> button = player.Find(name);
    player.Press(button);
    // The finger has to stay down during this wait, since the swelling is looked for before the
    // release.
    player.WaitUntil([&] { return button->LocalScale().x > 1.05f; }, Format("{} to swell under the finger", name),
                     0.3f);
    player.Release();
}

/// Makes a move; the hanging ball is no button.
void Dance(LevelPlayer& player, const std::string& move) {
    if (move == "DoBall") return player.Tap(move);
    PressButton(player, move);
}

/// Presses the balloons in turn, each low on its number and unhurried, and returns how many of them rose on from under
/// the finger before it lifted.
int PopBalloons(LevelPlayer& player, int first, int last) {
    constexpr float kBelowNumber = 50, kHalfHeight = 65;
    int leftBehind = 0;
    for (int number = first; number <= last; ++number) {
        Ref<SceneObject> wanted;
        player.WaitUntil(
            [&] {
                // The numbers are read afresh on every look, because the wanted balloon may not be
                // out yet. Once found it must also rise above the middle before it is pressed.
                for (const Ref<SceneObject>& digits : player.FindAll("Digits")) {
                    if (digits->Require<Label>()->text == std::to_string(number)) wanted = digits;
                }
                return wanted && wanted->Position().y > 0;
            },
            "the next balloon");
        player.Hold(Spot(wanted).Offset(0, -kBelowNumber), 0.3f);
        // The press lands 50 below the number, so a gap of more than 65 when the hold ends means
        // the balloon climbed over 15 further meanwhile.
        if (Spot(wanted).OnScreen().y - input::PointerPosition().y > kHalfHeight) ++leftBehind;
    }
    return leftBehind;
}

}  // namespace

WALKTHROUGH(hiding_chameleon) {
    // The middle of its skin takes the colour of what it was scrubbed with.
    const auto paintedWith = [](const char* tool) {
        // One pixel in the middle stands for the whole skin. A skin with no texture yet counts as
        // unpainted, and the tool's colour is turned into a pixel first so that both sides compare
        // exactly.
        const std::shared_ptr<Texture> skin = Player::Find("Skin")->GetComponent<RawImage>()->texture;
        return skin && skin->Get(skin->Width() / 2, skin->Height() / 2) ==
                           Pixel::From(Player::Find(tool)->GetComponent<Image>()->color);
    };
    player.ExpectNotCleared();
    player.Tap("GreenCrayon");
    ScrubWith(player, "Skin", {0, -20}, {150, 45}, 18);
    player.Expect(paintedWith("GreenCrayon"), "the chameleon painted green");
    player.Shot("green");
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    player.Tap("Eraser");
    ScrubWith(player, "Skin", {0, -20}, {150, 45}, 18);
    player.Expect(paintedWith("Eraser"), "the chameleon rubbed as white as the paper");
    player.ExpectCleared();
}

WALKTHROUGH(scratched_rainbow) {
    ScrubWith(player, "MiddleCard", {0, -370}, {60, 45}, 45);
    player.ExpectWrongMark();
    player.Rub("GreySky", {200, 0}, 12);
    player.Shot("scratched");
    player.ExpectNotCleared();  // one strip counts once, however often it is scratched
    ScrubWith(player, "GreySky", {0, 130}, {280, 140}, 56);
    player.ExpectCleared();
}

WALKTHROUGH(muddy_shoe) {
    ScrubWith(player, "Duster", {0, 90}, {170, 100}, 50);
    player.ExpectWrongMark();
    // With no reach up or down, the scrub is a single row at height 40, which must leave the level
    // unfinished.
    ScrubWith(player, "Hedgehog", {0, 40}, {170, 0}, 50);
    player.ExpectNotCleared();
    player.Shot("half");
    ScrubWith(player, "Hedgehog", {0, 90}, {170, 100}, 50);
    player.ExpectCleared();
}

WALKTHROUGH(frozen_snowball) {
    player.Drag("Snowball", {100, -300});
    player.ExpectWrongMark();
    // These pushes stop short at 20 and never end on the ball, so they must not count as handfuls.
    for (int i = 0; i < 3; ++i) player.Drag({200, -420}, {20, -420});
    player.ExpectNotCleared();
    // Snow sprays up where the finger pushes it.
    player.Press({200, -420});
    player.MoveTo({100, -420});
    player.Expect(
        std::ranges::any_of(player.FindComponents<Particles>(), [](const auto& spray) { return spray->Count() > 0; }),
        "snow to spray");
    // The same press that raised the spray goes on to the ball and makes the first handful; the
    // two drags below are the second and third.
    player.MoveTo("Snowball");
    player.Release();
    player.Wait(0.5f);
    player.Drag({200, -420}, "Snowball");
    player.ExpectNotCleared(1);
    player.Expect(!player.Sees("Face"), "two handfuls not to be enough");
    player.Drag({200, -420}, "Snowball");
    player.ExpectCleared();
    player.Expect(Distance(Vec2(player.Find("Snowball")->LocalPosition()), Vec2(150, 55)) < 1, "the head on the body");
}

WALKTHROUGH(beach_hunt) {
    player.Tap("Cake");
    player.Wait(0.1f);
    // The cake is found while the clock is still almost full, so any time it gives must be cut off
    // at a minute: a tenth of a second later the label reads 59.
    player.Expect(player.Find("SecondsLeft")->Require<Label>()->text == "59", "a find gives no more than a minute");
    for (const char* other : {"Cloud", "Star", "Duck", "Tree", "Girl"}) {
        player.Tap(other);  // none of the beach's other things is a sweet
        player.ExpectWrongMark();
    }
    // The crab belongs to the last kind asked for, so tapping it this early is wrong, and keeping
    // at it must end in a restart.
    for (int i = 0; i < 12; ++i) player.Tap("Crab");
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    // The cake is tapped again because the restart dropped the first find. Nine finds have to be
    // made before the sea creatures are asked for.
    TapEach(player, {"Cake", "Lollipop", "IceCream", "TentA", "MoonC", "GoalH", "SwanTwo", "SailFour", "LampSeven"});
    player.Expect(player.Reads("请找到3个海洋生物"), "the last kind is asked for as the others were");
    TapEach(player, {"Crab", "Starfish", "Jellyfish"});
    player.ExpectCleared();
}

WALKTHROUGH(lion_dance) {
    WatchDance(player);
    player.Shot("answering");
    // No move is made here, so the mark has to come from waiting alone.
    player.ExpectWrongMark(31);
    player.ExpectRestarted();
    player.Wait(1);

    // However many quick presses pile up, the last pose is still there to be answered.
    List<std::string> moves = WatchDance(player);
    for (int i = 0; i < 6; ++i) {
        Dance(player, moves[i]);
        // The sixth move is pressed twice in quick succession. If the spare press were taken as
        // the seventh answer, the check after the loop would have nothing left to get wrong.
        if (i == 5) player.Tap(moves[i]);
        player.Wait(0.9f);
    }
    // Picks a move sure to differ from the seventh: the nap, or the leap when the nap is the right
    // one.
    Dance(player, moves[6] == "DoNap" ? "DoLeap" : "DoNap");
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);

    // The dance is watched again after the restart, and only the newly seen moves are answered.
    moves = WatchDance(player);
    player.Expect(moves.Contains("DoBall"), "every dance needs the ball");
    for (const std::string& move : moves) {
        Dance(player, move);
        player.Wait(0.9f);
    }
    player.ExpectCleared();
}

WALKTHROUGH(animal_hoods) {
    player.Tap("Begin");
    // The hoods still to come wait out of sight above the chute.
    const Ref<SceneObject> above = input::HitTest(Spot(0, 400).OnScreen());
    // Hitting nothing at all is fine, and so is hitting something that is not one of the hoods.
    player.Expect(!above || !above->IsChildOf(player.Find("Hoods")), "the hoods above the chute to be hidden");
    player.ExpectWrongMark(17);
    player.ExpectRestarted();
    player.Wait(1);
    TapEach(player, {"Begin", "Eggs", "NoEggs", "Eggs", "NoEggs"});
    player.Shot("sorting");
    // The button's place is kept while it is still in sight, because after the restart it is gone
    // and can only be tapped by position.
    const Vec2 sorted = Spot("Eggs").OnScreen() - screen::Center();
    player.Tap("Eggs");  // the bat
    player.ExpectWrongMark();
    player.ExpectRestarted();
    // Tapped straight after the restart, with no wait before it, as a player still sorting at
    // speed would do.
    player.Tap(sorted);
    player.Expect(player.Sees("Begin") && !player.Sees("Eggs"), "one sort too many does not start the next round");
    player.Wait(1);
    // The first four sorts repeat the earlier round; the fifth is now "NoEggs", where "Eggs" was
    // refused before.
    TapEach(player, {"Begin", "Eggs", "NoEggs", "Eggs", "NoEggs", "NoEggs", "Eggs", "Eggs", "NoEggs"});
    player.ExpectCleared();
}

WALKTHROUGH(missing_balloon) {
    player.Tap("Begin");
    PopBalloons(player, 1, 7);
    player.Shot("rising");
    // Going from 7 straight to 9 skips a turn, which must be marked wrong.
    PopBalloons(player, 9, 9);
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    player.Tap("Begin");
    // The count must be above zero, or the round would not have tried a balloon that slips away
    // during the press.
    player.Expect(PopBalloons(player, 1, 7) > 0, "a balloon that rose from under the finger still counts");
    // The gourd takes the turn between 7 and 9.
    PressButton(player, "Gourd");
    PopBalloons(player, 9, 12);
    player.ExpectCleared();
}
