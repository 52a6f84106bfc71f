/*
 * Keeps one game at a time: Quit notes its clock before destroying it, and Restart adds the time
 * spent closed before building the next.
 */
#include "player/game_session.h"

GameSession::GameSession(GameOptions options) : options_(std::move(options)) {
    if (options_.storageFolder.empty()) options_.storageFolder = storage_.Path();
    if (options_.locale.empty()) options_.locale = "zh_CN";
    Restart();
}

void GameSession::Quit() {
    if (game_) options_.run.calendar = clocks::Now();
    game_.reset();
}

void GameSession::Restart(std::chrono::milliseconds closedFor) {
    Quit();
    options_.run.calendar += closedFor;
    game_ = std::make_unique<Game>(options_);
}
