/*
 * Loses a heart on purpose before it solves the case, so one run covers both the penalty and the
 * win.
 */
#include "playtest/case_walkthrough.h"

#include "gameflow/progress/detective_level_manager.h"
#include "player/case_moves.h"

void PlayCase(LevelPlayer& player, Vec2 redHerring) {
    case_moves::ReadIntroduction(player);
    player.Shot("picture");

    // Read before the miss, because the check is relative: 3 hearts must become 2.
    const int health = DetectiveLevelManager::PlayerHealth();
    case_moves::Miss(player, redHerring);
    Player::Expect(DetectiveLevelManager::PlayerHealth() == health - 1, "the red herring to cost a heart");
    player.ExpectNotCleared(0);

    case_moves::SolveCase(player);
    player.ExpectCleared();
    case_moves::TapWhenReady(player, "RaiseAlarm");
    case_moves::WinChase(player);
}
