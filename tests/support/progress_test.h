#pragma once

#include <gmock/gmock.h>

#include "foundation/events/event_message.h"
#include "gameflow/progress/level_records.h"
#include "player/game_session.h"
#include "player/player.h"

/// The whole game, past its tutorial, on empty levels: "level/t1" to "level/t12" in that order (the fifth
/// with a room, "scenes/levels/t5/inside"), four chapters "a" to
/// "d" over "level/t13" to "level/t52", and "case/t1" to "case/t6" of two steps each. A rank lasts two clears.
class ProgressTest : public testing::Test {
protected:
    ProgressTest();
    ~ProgressTest() override;

    static Ref<BrainLevelInfo> Level(int number);
    static Ref<DetectiveLevelInfo> Case(int number);
    /// Unlocks it, enters it and waits until it is on the screen.
    void Play(Ref<LevelInfoBase> level);
    void Restart(std::chrono::milliseconds closedFor = {});
    /// This run's messages of one kind.
    List<EventMessage> Heard(EventMessage::EventType type) const;

    logs::Capture log;
    ScratchFolder files;
    Player player;

private:
    void Settle();

    List<EventMessage> heard_;
    std::optional<GameSession> session_;
};
