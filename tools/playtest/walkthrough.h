#pragma once

#include "player/player.h"

/// A player in a level or case of the real game, with its real screens. It knows of results only what the
/// managers announce.
class LevelPlayer : public Player {
public:
    /// A wrong mark that no earlier call has claimed comes within `patience` seconds, and the level is not cleared.
    void ExpectWrongMark(float patience = 4);
    /// Lets `seconds` go by; the level is still not cleared.
    void ExpectNotCleared(float seconds = 2);
    void ExpectCleared(float patience = 10);
    /// The level places itself anew within `patience` seconds.
    void ExpectRestarted(float patience = 6);
    bool IsCleared() const { return cleared_; }
    /// Goes on drumming where `spot` is now until the win screen has been up a while, and expects that to press none
    /// of its buttons. Saves a picture of the cleared level first.
    void DrumOnThroughWinScreen(const Spot& spot);
    /// Saves a picture of this moment, when pictures are asked for.
    void Shot(std::string_view moment);

protected:
    virtual void SaveShot(std::string_view moment) = 0;

    int wrongMarks_ = 0;
    int restarts_ = 0;
    bool cleared_ = false;
};

using Walkthrough = void (*)(LevelPlayer&);
bool AddWalkthrough(std::string_view name, Walkthrough walkthrough);
/// Null when there is none.
Walkthrough FindWalkthrough(std::string_view name);

/// How a person plays the level or case in the folder `name`. It starts when the level has been placed.
#define WALKTHROUGH(name)                                                                   \
    static void Play_##name(LevelPlayer& player);                                           \
    [[maybe_unused]] static const bool kKnown_##name = AddWalkthrough(#name, &Play_##name); \
    static void Play_##name(LevelPlayer& player)
