#pragma once

#include "playtest/walkthrough.h"

/// Plays the case on the screen: falls for the red herring at a point of its picture, written as `at` is, then
/// solves every step and wins the chase.
void PlayCase(LevelPlayer& player, Vec2 redHerring);
