/*
 * Plays the moves that detective cases share, by tapping the picture and the buttons of the
 * dialogs. Submit leaves the answering dialog open; Miss and SolveStep build on it, press the
 * button that dialog offers and wait until it has closed, so that the next move finds the picture
 * free. SolveCase repeats SolveStep from the current step on.
 */
#include "player/case_moves.h"

#include "gameflow/progress/detective_level_manager.h"
#include "levels/cases/detective/answer_circle.h"
#include "levels/cases/detective/case_controller.h"

namespace {

void WaitForDialogsToClose(Player& player) {
    player.WaitUntil([] { return !Player::Sees("CaseDialogs"); }, "the dialog to close");
}

}  // namespace

void case_moves::TapWhenReady(Player& player, std::string_view button) {
    constexpr float kSettleTime = 0.6f;
    // A button can be active while its scale is still zero, so both are asked for, and the
    // settling time lets it finish growing before the tap.
    player.WaitUntil([=] { return Player::Sees(button) && Player::Find(button)->WorldScale().x > 0; }, button);
    player.Wait(kSettleTime);
    player.Tap(Player::Find(button));
}

void case_moves::ReadIntroduction(Player& player) {
    TapWhenReady(player, "TurnPage");
    TapWhenReady(player, "Investigate");
    WaitForDialogsToClose(player);
}

void case_moves::Submit(Player& player, Vec2 onPicture) {
    player.Tap(Spot("CasePicture").Offset(onPicture.x, onPicture.y));
    TapWhenReady(player, circle_parts::kSubmit);
}

Vec2 case_moves::CurrentAnswer() {
    return ZhenTanController::Instance->AnswerPoints[DetectiveLevelManager::CurrentLevelStepIndex()]->LocalPosition();
}

void case_moves::Miss(Player& player, Vec2 onPicture) {
    Submit(player, onPicture);
    TapWhenReady(player, "TryAgain");
    WaitForDialogsToClose(player);
}

void case_moves::SolveStep(Player& player) {
    // Worked out before submitting, since a right answer may move the step on. Steps count from 0:
    // of three, index 2 is the last.
    const bool isLast =
        DetectiveLevelManager::CurrentLevelStepIndex() + 1 == DetectiveLevelManager::CurrentLevelMaxStep();
    Submit(player, CurrentAnswer());
    TapWhenReady(player, isLast ? "CloseCase" : "GoOn");
    WaitForDialogsToClose(player);
}

void case_moves::SolveCase(Player& player) {
    const int steps = DetectiveLevelManager::CurrentLevelMaxStep();
    for (int step = DetectiveLevelManager::CurrentLevelStepIndex(); step < steps; ++step) SolveStep(player);
    player.WaitFor("SettlementView");
}

void case_moves::WinChase(Player& player) {
    constexpr float kBetweenTaps = 0.15f;
    TapWhenReady(player, "StartChase");
    while (Player::Sees("RunButton")) {
        player.Tap("RunButton");
        player.Wait(kBetweenTaps);
    }
    // RunButton going away ends the tapping but does not tell who won; the offer does.
    Player::Expect(Player::Sees("RewardOffer"), "the culprit to be caught");
}
