#include "playtest/walkthrough.h"

namespace {

std::string Shown(std::string_view label) { return Player::Find(label)->GetComponent<Label>()->text; }

}  // namespace

WALKTHROUGH(rabbit_lift) {
    const auto ride = [&](const char* key, int times) {
        for (int i = 0; i < times; ++i) {
            player.Tap(key);
            player.Wait(0.7f);
        }
    };
    player.ExpectNotCleared();
    ride("UpKey", 1);
    player.Expect(Shown("Floor") == "4", "the lift goes no higher than the top floor");
    ride("DownKey", 3);
    player.Expect(Shown("Floor") == "1", "the lift stands at the ground floor");
    player.Tap("OpenKey");
    player.ExpectWrongMark();
    player.Shot("wrong");
    player.Wait(1.5f);
    ride("DownKey", 1);
    player.Expect(Shown("Floor") == "-1", "the lift goes under the ground");
    player.Tap("OpenKey");
    player.ExpectCleared();
}

WALKTHROUGH(sleepy_dumplings) {
    const auto count = [&](const char* what, int times) {
        for (int i = 0; i < times; ++i) {
            player.Tap(what);
            player.Wait(0.7f);
        }
    };
    player.ExpectNotCleared();
    count("SheepRun", 1);
    player.ExpectWrongMark();
    player.Expect(Shown("Tally") == "100/100", "the hundredth sheep is counted");
    count("Bowl", 2);
    player.ExpectNotCleared();
    count("SheepRun", 1);
    player.ExpectWrongMark();
    player.Shot("wrong");
    count("Bowl", 2);
    player.ExpectNotCleared();
    count("Bowl", 1);
    player.ExpectCleared();
}

WALKTHROUGH(dieting_cat) {
    const auto tap = [&](const char* what, int times) {
        for (int i = 0; i < times; ++i) {
            player.Tap(what);
            player.Wait(0.3f);
        }
    };
    player.ExpectNotCleared();
    tap("Bucket", 5);
    player.Expect(player.Sees("Fish4/Fish") && player.Sees("Wow"), "a full plate of four fish, and the cat sees it");
    player.Shot("full");
    tap("Feed", 1);
    player.ExpectWrongMark();

    const std::string keys = Shown("Keys");
    player.Drag("Magnifier", "Note");
    player.WaitFor("TipDone");
    player.Wait(1);
    player.Expect(Shown("TipText").find(Shown("SmallPrint")) != std::string::npos, "the magnifier reads the note");
    player.Expect(Shown("Keys") != keys, "reading it costs a magnifier");
    player.Shot("tip");
    tap("TipDone", 1);
    player.WaitUntil([] { return !Player::Sees("TipDone"); }, "the tip to close");

    tap("Dish", 4);
    player.Expect(!player.Sees("Fish1/Fish"), "the plate is empty");
    tap("Feed", 1);
    player.ExpectWrongMark();
    tap("Bucket", 1);
    tap("Feed", 1);
    player.ExpectCleared();
}
