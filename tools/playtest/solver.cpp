#include "playtest/solver.h"

#include <thread>

#include "engine/window/window.h"
#include "foundation/events/event_message.h"
#include "playtest/levels.h"

namespace playtest {
namespace {

/// A person looks before acting; the mark is on show this long after a win, and the panel not yet.
constexpr float kGlanceSeconds = 0.6f;
/// Long enough for whatever follows a win to show its errors.
constexpr float kAftermathSeconds = 2;

}  // namespace

void Solver::Enter() {
    EnterLevel(*this, name_);
    Watch();
}

void Solver::Watch() {
    root_ = LevelRoot(name_);
    entered_ = true;
    broker::Subscribe<EventMessage>(this, [this](const EventMessage& message) {
        using enum EventMessage::EventType;
        if (message.type == BrainLevelError) ++wrongMarks_;
        if (message.type == BrainLevelClear || message.type == DetectiveLevelClear) cleared_ = true;
    });
}

void Solver::Solve() {
    Wait(kGlanceSeconds);
    SaveShot("start");
    const Walkthrough walkthrough = FindWalkthrough(name_);
    if (!walkthrough) throw PlayError("it has no walkthrough");
    walkthrough(*this);
    Expect(cleared_, "the walkthrough to clear the level");
    Wait(kGlanceSeconds);
    SaveShot("win");
    Wait(kAftermathSeconds);
}

void Solver::SaveShot(std::string_view moment) {
    if (window_) window_->SaveScreenshot(Format("{}-{}.png", shots_, moment));
}

void Solver::AfterFrame() {
    if (entered_ && !root_ && (root_ = LevelRoot(name_))) ++restarts_;
}

void PacedPlayer::AfterFrame() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

}  // namespace playtest
