// A level about the magnifiers that the player spends on tips.

#include "playtest/walkthrough.h"

namespace {

std::string Shown(std::string_view label) { return Player::Find(label)->GetComponent<Label>()->text; }

}  // namespace

WALKTHROUGH(lost_magnifier) {
    const std::string start = Shown("KeyCount");
    player.Expect(Shown("Keys") == start && start != "X0", "the pocket holds the magnifiers that the top bar counts");
    player.ExpectNotCleared(3);
    // Searching the scene finds nothing.
    for (const char* place : {"Bush", "Box"}) {
        player.Tap(place);
        player.ExpectWrongMark();
        player.Expect(player.Sees("Nothing"), "the detective finds nothing there");
        player.Wait(1.5f);
    }
    player.Expect(player.Sees("Detective") && !player.Sees("Held"), "the detective still has no magnifier");

    // The notebook asks before it takes a magnifier for the tip; no keeps the magnifier.
    player.Tap("Notebook");
    player.WaitFor("MessageConfirm");
    player.Expect(Shown("Keys") == start, "asking costs nothing");
    player.Shot("asked");
    player.Tap("MessageCancel");
    player.WaitUntil([] { return !Player::Sees("MessageConfirm"); }, "the question to close");
    player.Wait(1);
    player.Expect(!player.Sees("TipDone") && Shown("Keys") == start, "no tip, and no magnifier spent");

    player.Tap("Notebook");
    player.WaitFor("MessageConfirm");
    player.Tap("MessageConfirm");
    player.WaitFor("TipDone");
    player.Wait(1);
    player.Expect(Player::Holds(Shown("TipText"), "拖给他"), "the notebook gives the tip");
    player.Expect(Shown("Keys") != start && Shown("Keys") == Shown("KeyCount"), "the pocket shows one magnifier fewer");
    player.Shot("tip");
    player.Tap("TipDone");
    player.WaitUntil([] { return !Player::Sees("TipDone"); }, "the tip to close");
    player.ExpectNotCleared(2);

    // The detective's magnifier was in the player's pocket all along.
    player.Drag("Pocket/Magnifier", "Detective");
    player.WaitFor("Held", 2);
    player.Expect(player.Sees("Thanks") && player.Sees("Held") && !player.Sees("Pocket/Magnifier"),
                  "the detective takes it and thanks you");
    player.ExpectCleared();
}
