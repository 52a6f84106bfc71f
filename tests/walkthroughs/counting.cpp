/*
 * Checks levels that turn on how often something is tapped: floors travelled, bowls eaten, fish on
 * a plate. Counts carry over from one check to the next, so adding or dropping a tap shifts the
 * meaning of everything after it. Labels, sprites and visible objects tell what the level has
 * counted so far.
 */
#include "playtest/walkthrough.h"

namespace {

std::string Shown(std::string_view label) { return Player::Find(label)->GetComponent<Label>()->text; }

/// Taps one thing so many times, letting what each tap starts play out.
void TapTimes(LevelPlayer& player, const char* what, int times, float pause = 0.7f) {
    // The pause follows the last tap too, so callers can check the result at once. Zero times taps
    // nothing.
    for (int i = 0; i < times; ++i) {
        player.Tap(what);
        player.Wait(pause);
    }
}

}  // namespace

WALKTHROUGH(rabbit_lift) {
    const auto carAt = [](float y) { return std::abs(Player::Find("Car")->LocalPosition().y - y) < 1; };
    // The widths of both doors added up: close to 2 when shut, under 1 when open.
    const auto doors = [] {
        return Player::Find("LeftDoor")->LocalScale().x + Player::Find("RightDoor")->LocalScale().x;
    };
    player.ExpectNotCleared();
    // Already at the top, so this tap must change nothing; the three taps down then go from 4 to
    // 1.
    TapTimes(player, "UpKey", 1);
    player.Expect(Shown("Floor") == "4" && carAt(197), "the lift goes no higher than the top floor");
    TapTimes(player, "DownKey", 3);
    player.Expect(Shown("Floor") == "1" && carAt(-251), "the lift goes down to the ground floor");
    player.Tap("OpenKey");
    player.ExpectWrongMark();
    player.Expect(doors() < 1 && Player::Reads("这不是我家"), "the doors open on a floor that is not the rabbit's");
    player.Shot("wrong");
    // Nothing is tapped here: the doors have to shut by themselves.
    player.Wait(1.5f);
    player.Expect(doors() > 1.95f, "the doors to shut again");
    TapTimes(player, "UpKey", 1);
    player.Expect(Shown("Floor") == "2" && carAt(-101), "the lift goes up a floor");
    // From 2 to 1 and then to -1, since there is no floor 0.
    TapTimes(player, "DownKey", 2);
    player.Expect(Shown("Floor") == "-1" && carAt(-412), "the lift goes under the ground");
    player.Tap("OpenKey");
    player.ExpectCleared();
    player.Expect(doors() < 1, "the doors open at home");
    player.Expect(
        Distance(Vec2(Player::Find("Rabbit")->Position()), Vec2(Player::Find("RabbitHome")->Position())) < 0.05f,
        "the rabbit hops out to its burrow");
}

WALKTHROUGH(sleepy_dumplings) {
    const auto boyLooks = [](const std::string& sprite) {
        return Player::Find("Boy")->GetComponent<Image>()->sprite == Sprite::Load(sprite);
    };
    player.ExpectNotCleared();
    TapTimes(player, "SheepRun", 1);
    player.ExpectWrongMark();
    player.Expect(Shown("Tally") == "100/100", "the hundredth sheep is counted");
    player.Expect(player.Reads("越数越精神") && boyLooks("people/boy_surprised"), "him wide awake");
    TapTimes(player, "Bowl", 2);
    player.Expect(player.Reads("两个水饺") && boyLooks("levels/sleepy_dumplings/boy_drowsy"), "him drowsy");
    player.ExpectNotCleared();
    // A sheep undoes the bowls eaten so far. Without that, the two before it and the two after
    // would make four, and the level would clear at the third.
    TapTimes(player, "SheepRun", 1);
    player.ExpectWrongMark();
    player.Shot("wrong");
    TapTimes(player, "Bowl", 2);
    player.ExpectNotCleared();
    TapTimes(player, "Bowl", 1);
    player.ExpectCleared();
}

WALKTHROUGH(dieting_cat) {
    player.ExpectNotCleared();
    TapTimes(player, "Dish", 2, 0.3f);  // an empty plate has no fish to put back
    TapTimes(player, "Bucket", 1, 0.3f);
    player.Expect(player.Sees("Fish1/Fish"), "a fish on the plate");
    player.Tap("Feed");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Diet"), "one fish is not what the cat asks for either");
    // With the one already there this makes five taps, but the plate stops at four fish.
    TapTimes(player, "Bucket", 4, 0.3f);
    player.Expect(player.Sees("Fish4/Fish") && player.Sees("Wow"), "a full plate of four fish, and the cat sees it");
    player.Shot("full");
    player.Tap("Feed");
    player.ExpectWrongMark();
    // Two fish by a lucky guess: the cat will eat only by its diet, which no one has read.
    TapTimes(player, "Dish", 2, 0.3f);
    player.Tap("Feed");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Diet"), "the cat pointing at its diet until it is read");

    player.Expect(!player.Sees("LargePrint"), "the note is too small to read from here");
    // From here on the number of fish decides, because the cat now goes by a diet that has been
    // read.
    player.Drag("Magnifier", "Note");
    player.WaitFor("LargePrint");
    player.Expect(Shown("LargePrint") == Shown("SmallPrint") && Player::Holds(Shown("LargePrint"), "两条"),
                  "the magnifier shows the note's small print large");
    player.Shot("read");

    // Read, the diet still holds: one fish is too few, three too many.
    for (const char* change : {"Dish", "Bucket"}) {
        // Starting from two fish, one tap on the dish leaves one, and two on the bucket then make
        // three. The string_view compares the letters; two plain pointers would compare addresses.
        TapTimes(player, change, change == std::string_view("Dish") ? 1 : 2, 0.3f);
        player.Tap("Feed");
        player.ExpectWrongMark();
    }
    // Three less one gives the two that the note asks for.
    TapTimes(player, "Dish", 1, 0.3f);
    player.Expect(player.Sees("Fish2/Fish") && !player.Sees("Fish3/Fish"), "two fish on the plate");
    player.Tap("Feed");
    player.ExpectCleared();
    player.Expect(!player.Sees("Fish1/Fish") && player.Sees("Heart"), "the cat eats its two fish gladly");
}
