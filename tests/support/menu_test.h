#pragma once

#include <gmock/gmock.h>

#include "player/game_session.h"
#include "player/player.h"

/// The whole game on an empty save, with no chapters, and with levels that a tap on "Answer" clears in place of its
/// own. An error in the log fails the test.
class MenuTest : public testing::Test {
protected:
    MenuTest();
    ~MenuTest() override;

    void Start(int levels = 100);
    /// Starts, and leaves the player on the home screen with the notices dismissed and the tutorial finished.
    void StartAsReturningPlayer(int levels = 100);
    void Restart();
    /// Waits for the home screen and closes the notice and the attendance, signing up if that is offered.
    void GetPastGreetings();
    /// Waits for it to be shown and at rest, taps it, and closes the ad that may follow.
    void Choose(const std::string& name);
    void AwaitLevel(int number);

    logs::Capture log{logs::Level::Error};
    ScratchFolder files;
    std::optional<GameSession> game;
    Player player;
};
