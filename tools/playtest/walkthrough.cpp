/*
 * Keeps a table of walkthroughs by name and gives them the waits and checks they play with. Counts
 * of wrong marks and restarts build up until an Expect call claims them by setting them to zero.
 * `cleared_` is only read here.
 */
#include "playtest/walkthrough.h"

#include <map>

namespace {

std::map<std::string_view, Walkthrough>& Walkthroughs() {
    // Built on first use, so registrations during static initialisation can come from any file in
    // any order.
    static std::map<std::string_view, Walkthrough> walkthroughs;
    return walkthroughs;
}

}  // namespace

bool AddWalkthrough(std::string_view name, Walkthrough walkthrough) {
    // A name already taken keeps its first walkthrough, and the result is false. The key is a
    // view, so the name's characters must outlive the table.
    return Walkthroughs().emplace(name, walkthrough).second;
}

Walkthrough FindWalkthrough(std::string_view name) {
    return Walkthroughs().contains(name) ? Walkthroughs()[name] : nullptr;
}

void LevelPlayer::ExpectWrongMark(float patience) {
    // Clearing also ends the wait, so that failure shows without using up `patience`.
    WaitUntil([this] { return wrongMarks_ > 0 || cleared_; }, "a wrong mark", patience);
    Expect(!cleared_, "a wrong mark, but the level was cleared");
    wrongMarks_ = 0;
}

void LevelPlayer::ExpectNotCleared(float seconds) {
    Wait(seconds);
    Expect(!cleared_, "the level not to be cleared yet");
}

void LevelPlayer::ExpectCleared(float patience) {
    WaitUntil([this] { return cleared_; }, "the level to be cleared", patience);
}

void LevelPlayer::ExpectRestarted(float patience) {
    WaitUntil([this] { return restarts_ > 0; }, "the level to start again", patience);
    restarts_ = 0;
    Frames(2);
}

void LevelPlayer::DrumOnThroughWinScreen(const Spot& spot) {
    Shot("cleared");
    // Worked out once, before the win screen comes up, so later taps don't depend on the spot.
    const Spot where = spot.OnScreen() - screen::Center();
    for (int beat = 0; beat < 30 && !Sees("NextLevel"); ++beat) Tap(where);
    Expect(Sees("NextLevel"), "the win screen comes up");
    for (int beat = 0; beat < 4; ++beat) Tap(where);
    Expect(Sees("NextLevel") && !Sees("MessageText") && !Sees("AdClose"),
           "the win screen stays, with no question over it");
}

void LevelPlayer::Shot(std::string_view moment) { SaveShot(moment); }
