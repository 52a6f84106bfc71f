#pragma once

#include "player/player.h"

/// What a player does in any detective case. Each move waits for its buttons, and until it is the player's turn again.
namespace case_moves {

void ReadIntroduction(Player& player);
/// Circles a point of the picture, written as `at` is, and submits it.
void Submit(Player& player, Vec2 onPicture);
/// The middle of the current step's answer area.
Vec2 CurrentAnswer();
/// Submits a wrong point and leaves the dialog that says so.
void Miss(Player& player, Vec2 onPicture);
/// Submits the current answer and leaves the dialog that explains it.
void SolveStep(Player& player);
/// All the steps that are left, up to the settlement view.
void SolveCase(Player& player);
/// From the catch view up to the offer of the reward.
void WinChase(Player& player);
/// Taps a button once it has appeared and come to rest.
void TapWhenReady(Player& player, std::string_view button);

}  // namespace case_moves
