/*
 * Plays each puzzle through with taps, drags and turns on named scene objects, trying wrong or
 * refused moves before the winning ones. The helpers in the unnamed namespace only read labels and
 * bundle input; the checks stay in the walkthroughs. Within a walkthrough each step builds on the
 * state the last one left, such as digits already typed or cards already turned, so steps can't be
 * reordered freely. Where a mistake restarts the level, the walkthrough waits for the restart
 * before it plays on.
 */
#include "playtest/walkthrough.h"

namespace {

using Names = std::initializer_list<const char*>;

// Returns a copy, so a text read before its label vanishes can still be used, as in
// eaten_password.
std::string TextOf(std::string_view label) { return Player::Find(label)->Require<Label>()->text; }

void TapEach(Player& player, Names names) {
    for (const char* name : names) player.Tap(name);
}

/// Lets go outside the key, so that nothing is typed.
void TurnKey(Player& player, const Spot& key, float degrees) {
    player.Press(key.Offset(40, 0));
    player.MoveTo(key.Offset(110, 0));
    player.Circle(key, degrees, 1);
    player.Release();
}

/// Taps the letters of a text like "D.L.E".
void TapLetters(Player& player, std::string_view letters) {
    for (const char letter : letters) {
        if (letter != '.') player.Tap(std::string("Letter") + letter);
    }
}

void TurnCards(Player& player, std::initializer_list<Spot> cards) {
    for (const Spot& card : cards) {
        player.Tap(card);
        // Gives each card time to turn before the next tap; the further wait after the last lets
        // an odd pair turn back before the caller counts.
        player.Wait(0.6f);
    }
    player.Wait(0.6f);
}

}  // namespace

WALKTHROUGH(biggest_number) {
    // The second 9 and the 6 are refused, so 9875 stands until the erase takes the 5. Had the 5
    // been refused as well, the erase would have left 98.
    TapEach(player, {"Digit9", "Digit9", "Digit8", "Digit6", "Digit7", "Digit5", "Erase", "HandIn"});
    player.Expect(TextOf("Typed") == "987", "each digit once, and no 6 beside a 9");
    player.ExpectWrongMark();
    TurnKey(player, "Digit9", 180);
    TapEach(player, {"Erase", "Erase", "Erase", "Digit9"});
    player.Expect(TextOf("Typed") == "6", "an upturned 9 types a 6");
    // A turn of 100 degrees, not an exact right angle, still lays the 8 on its side, where it
    // types infinity.
    TurnKey(player, "Digit8", -100);
    TapEach(player, {"Digit8", "Digit3"});
    player.Expect(TextOf("Typed") == "3", "a digit replaces infinity");
    TapEach(player, {"Digit8", "Erase"});
    player.Expect(TextOf("Typed").empty(), "infinity is erased whole");
    TapEach(player, {"Digit8", "Digit8", "HandIn"});
    player.ExpectCleared();
}

WALKTHROUGH(sum_of_ten) {
    // 5, 3 and 1 fill the three places and make only 9, so handing in is wrong.
    TapEach(player, {"Num5", "Num5", "Num3", "Num1", "Num7", "HandIn"});
    player.Expect(TextOf("Sum") == "5 + 3 + 1 = 10", "no second 5 and no fourth digit");
    player.ExpectWrongMark();
    TapEach(player, {"Wipe", "Num1", "Num1", "Num1", "HandIn"});
    player.Expect(TextOf("Sum") == "1 + 1 +  = 10", "no third 1");
    player.ExpectWrongMark();
    player.Press("Num1");  // the stacked card answers the finger as the others do
    player.Wait(0.15f);
    player.Expect(player.Find("Num1")->LocalScale().x > 1.02f, "the card swells under the finger");
    // Letting go completes another tap on the 1. With two 1s in already it is refused, which
    // leaves the third place free for the 8: 1 + 1 + 8 = 10.
    player.Release();
    TapEach(player, {"Num8", "HandIn"});
    player.ExpectCleared();
}

WALKTHROUGH(opening_time) {
    const Ref<Image> shutter = player.Find("Shutter")->Require<Image>();
    TapEach(player, {"TensKnob", "TensKnob", "TensKnob", "HourSpring", "Shutter"});
    player.ExpectWrongMark();
    player.Expect(shutter->fillAmount == 1, "the shutter to stay down before nine");
    player.Drag("Sun", Spot("Sun").Offset(0, 290));
    player.Expect(TextOf("Hours") == "1", "the sun has climbed to eleven");
    // Measured from where the sun is now, not from where it began. The right hour alone does not
    // clear the level; the shutter must still be tapped.
    player.Drag("Sun", Spot("Sun").Offset(0, -115));
    player.ExpectNotCleared();
    player.Tap("Shutter");
    player.ExpectCleared();
    player.WaitUntil([&] { return shutter->fillAmount == 0; }, "the shutter to roll up", 0.5f);
}

WALKTHROUGH(not_a_robot) {
    // The short wait catches the cross in mid-blink, and the not-cleared check then takes long
    // enough for it to fade to nothing.
    const auto expectCross = [&] {
        player.Wait(0.3f);
        player.Expect(player.Find("Cross")->Require<Image>()->color.a > 0.3f, "the cross blinks");
        player.ExpectNotCleared();
        player.Expect(player.Find("Cross")->Require<Image>()->color.a == 0, "the cross has gone");
    };
    TapEach(player, {"Cat", "HandIn", "HandIn"});
    expectCross();
    TapEach(player, {"Box", "Sun", "HandIn"});
    expectCross();
    TapEach(player, {"Sun", "HandIn"});
    player.WaitFor("SecondQuestion");
    TapEach(player, {"Sun", "HandIn"});
    player.WaitFor("ThirdQuestion");
    TapEach(player, {"Hen", "Duck", "Bird", "HandIn"});
    expectCross();
    TapEach(player, {"Fish", "HandIn"});
    player.ExpectCleared();
}

WALKTHROUGH(eaten_password) {
    // In a password like "D.L.E" index 2 is the second letter, so this types it first.
    TapLetters(player, TextOf("Password").substr(2, 1));
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    const std::string password = TextOf("Password");
    // Six characters are three letters with their dots, so the rest starts at the fourth letter.
    TapLetters(player, password.substr(0, 6));
    player.Expect(!player.Sees("Password"), "the note is gone after three letters");
    player.ExpectNotCleared();
    player.Shot("eaten");
    TapLetters(player, password.substr(6));
    player.ExpectCleared();
}

WALKTHROUGH(counting_legs) {
    TapEach(player, {"Duck", "Scarecrow", "Cat", "Stool"});
    player.ExpectWrongMark();
    player.ExpectRestarted();
    player.Wait(1);
    // The repeated tap on the scarecrow must not count as a mistake.
    TapEach(player, {"Scarecrow", "Scarecrow", "Duck", "Stool", "Cat"});
    player.ExpectCleared();
}

WALKTHROUGH(three_pairs) {
    TurnCards(player, {{-200, 190}, {0, -20}, {0, 190}, {200, -20}, {200, 190}, {-200, -20}});
    player.Expect(player.FindAll("正").Count() == 4, "two pairs stay up, and the odd cards turn back");
    TurnCards(player, {{-200, 190}});
    player.Expect(player.FindAll("正").Count() == 4, "a paired card stays up");
    player.ExpectNotCleared();
    player.Drag("Cat", Spot("Cat").Offset(-450, 0));
    player.Expect(player.Find("Cat")->LocalPosition().x > -211, "the cat stays on the table");
    // This card is the partner of the one at (-200, -20), which found no match in the first round.
    player.Tap({150, -340});
    player.Wait(0.6f);
    player.Tap({-200, -20});
    player.ExpectCleared();
}

WALKTHROUGH(white_blocks) {
    constexpr float kLowest = -385;
    constexpr float kWhiteOf[] = {-150, 150, 0, 150};  // in each storey from the bottom up, but the last
    const auto knockOutWhitesBelow = [&](int storey) {
        for (int below = 0; below < storey; ++below) {
            // The height stays the same because the tower comes down a storey with each white
            // block knocked out. To reach storey 2, the taps are at x -150 and then 150.
            player.Tap({kWhiteOf[below], kLowest});
            player.Wait(0.2f);
        }
    };
    // Blocks stand at x -150, 0 and 150, and these are the two in each storey that are not white.
    // That leaves -150 as the white one of the top storey, tapped at the very end.
    const std::pair<int, float> coloured[] = {{0, 0},   {0, 150},  {1, -150}, {1, 0}, {2, -150},
                                              {2, 150}, {3, -150}, {3, 0},    {4, 0}, {4, 150}};
    for (const auto& [storey, x] : coloured) {
        knockOutWhitesBelow(storey);
        player.Tap({x, kLowest});  // a coloured one at the bottom brings the tower down
        player.ExpectWrongMark();
        player.ExpectRestarted();
        player.Wait(1);
    }
    knockOutWhitesBelow(4);
    player.Tap("Jumper");
    player.ExpectNotCleared();
    player.Drag("Jumper", Spot("Jumper").Offset(-100, 180));
    player.Tap({-150, kLowest});
    player.ExpectCleared();
}
