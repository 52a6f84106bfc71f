/*
 * Plays the game with random input to bring out errors and screens that cannot be left. Each named
 * level, or the whole game, gets its own log, session and share of the frames. The player picks
 * weighted deeds one after another; after each frame it throws if the game has logged an error,
 * and after each deed it notes the screen and how long it has stayed there. The seed starts the
 * dice afresh for each level, and is printed with a problem so that the run can be repeated.
 */
#include <iostream>
#include <random>
#include <set>

#include "foundation/streaming/records.h"
#include "foundation/streaming/scene_management.h"
#include "player/game_session.h"
#include "playtest/commands.h"
#include "playtest/levels.h"

namespace {

/// Where a player is, as far as getting away goes: the scene, and the placed template that holds the topmost thing
/// in the middle of the screen, such as "scenes/home > Attendance".
std::string ScreenHere() {
    const Ref<SceneInfo> scene = SceneManagementSystem::CurrentScene();
    std::string where = scene ? scene->Name() : "no scene";
    Ref<SceneObject> placed;
    // Climbs from the thing that was hit and remembers the last object below a root, which is the
    // placed template itself and not a part of it.
    for (Ref<SceneObject> object = input::HitTest(screen::Center()); object; object = object->Parent()) {
        if (object == AddressableAsset_Prefab::UiRoot || object == AddressableAsset_Prefab::GameRoot) break;
        placed = object;
    }
    if (placed) {
        constexpr std::string_view kCopy = "(Clone)";
        // `Attendance(Clone)` is told as `Attendance`.
        const std::string& name = placed->Name();
        where += " > " + (name.ends_with(kCopy) ? name.substr(0, name.size() - kCopy.size()) : name);
    }
    return clocks::IsPaused() ? where + " (paused)" : where;
}

/// Does anything that a player could, with no idea of the game, and as fast as the frames go.
class MonkeyPlayer : public Player {
public:
    MonkeyPlayer(const GameOptions& options, logs::Capture& log)
        : Player(Pace::Unpaced()), session_(options), log_(log), dice_(options.run.seed) {}

    /// With a level's name, it goes back there whenever it has wandered off for a while.
    void Play(int frames, const std::string& level) {
        constexpr int kFramesAway = 300;
        // Starts at the limit, so that the first round enters the level at once. A deed is never
        // cut short by the frame count, so play can run a little past `frames`.
        for (int away = kFramesAway; played_ < frames;) {
            if (!level.empty() && away >= kFramesAway) {
                session_.Restart();
                playtest::EnterLevel(*this, level);
            }
            const int before = played_;
            Act();
            // Only an unbroken absence counts: one look that finds the level placed sets it back
            // to 0. Without a level there is nothing to return to, so it stays 0.
            away = level.empty() || playtest::LevelRoot(level) ? 0 : away + played_ - before;
            NoteWhereItIs(played_ - before);
        }
        session_.Quit();
        playtest::RequireNoErrors(log_);
    }

    int Played() const { return played_; }
    const std::set<std::string>& Reached() const { return reached_; }

private:
    void AfterFrame() override {
        ++played_;
        // Throws in the middle of a deed, so that the frame number in the report is the one at
        // which the error showed.
        playtest::RequireNoErrors(log_);
    }

    /// A screen that has held the monkey for a long while must let a player who tries every button get away.
    void NoteWhereItIs(int framesSpent) {
        constexpr int kLongWhile = 3600;
        const std::string here = ScreenHere();
        reached_.insert(here);
        // A change of screen starts the count afresh, and the frames of the deed that led here are
        // not counted. As a pause is part of the screen's name, pausing counts as a change.
        if (here != stayingOn_) {
            stayingOn_ = here;
            stayedFor_ = 0;
            return;
        }
        stayedFor_ += framesSpent;
        if (stayedFor_ < kLongWhile) return;
        if (!GetAway()) throw PlayError(Format("nothing leads away from {}", here));
        stayingOn_ = ScreenHere();
        stayedFor_ = 0;
    }

    /// Waits, then taps each thing that takes touches where it is not covered, until the screen changes.
    bool GetAway() {
        constexpr float kPatience = 5, kAfterATap = 1;
        const std::string start = ScreenHere();
        // Nothing may stay held down from earlier deeds while it waits and taps.
        DesktopControls::Current().ReleaseAll();
        Wait(kPatience);
        if (ScreenHere() != start) return true;
        List<Ref<SceneObject>> targets;
        for (const Ref<Graphic>& graphic : FindComponents<Graphic>()) {
            const Ref<SceneObject> object = graphic->Object();
            const Vec2 middle = Camera::WorldToScreen(object->WorldBounds().At({0.5f, 0.5f}));
            // The middle must lie at least a pixel inside the screen and be hit as this very
            // object; something that lies over it would take the tap instead.
            if (Rect{Vec2(1), screen::Size() - 1.0f}.Contains(middle) && input::HitTest(middle) == object)
                targets.push_back(object);
        }
        for (const Ref<SceneObject>& target : targets) {
            // The targets were listed before the first tap, and an earlier tap may have removed or
            // hidden this one.
            if (!target || !target->IsActiveInHierarchy()) continue;
            Tap(target);
            Wait(kAfterATap);
            if (ScreenHere() != start) return true;
        }
        return false;
    }

    // Gives 0 to `sides` - 1. `sides` must be above zero, as there is no remainder by zero;
    // Somewhere therefore looks for an empty list before it rolls.
    int Roll(int sides) { return static_cast<int>(dice_() % sides); }
    // Moves in thousandths and stops just short of `high`: the largest roll, 999, gives 0.999 of
    // the way.
    float Between(float low, float high) { return Lerp(low, high, static_cast<float>(Roll(1000)) / 1000); }

    /// Mostly somewhere that takes touches.
    Spot Somewhere() {
        constexpr int kTries = 8;
        const auto graphics = FindComponents<Graphic>();
        for (int attempt = 0; attempt < kTries && !graphics.empty(); ++attempt) {
            const Ref<SceneObject> object = graphics[Roll(graphics.Count())]->Object();
            const Vec2 point =
                Camera::WorldToScreen(object->WorldBounds().At({Between(0.2f, 0.8f), Between(0.2f, 0.8f)}));
            // Takes the first of eight tries that would really be hit, as a distance from the
            // middle of the screen. If all fail, any point will do, up to 49% of the width and
            // height from the middle.
            if (Rect{Vec2(1), screen::Size() - 1.0f}.Contains(point) && input::HitTest(point) == object)
                return point - screen::Center();
        }
        return Vec2(Between(-0.49f, 0.49f), Between(-0.49f, 0.49f)) * screen::Size();
    }

    void Act() {
        const auto anyKey = [this] {
            // Counts on ToggleHelp having the highest value of the keys; one placed after it would
            // never be drawn here.
            return static_cast<ControlKey>(Roll(static_cast<int>(ControlKey::ToggleHelp) + 1));
        };
        // The number is a weight, not a percentage: the weights add up to 199, so a plain tap
        // comes up 90 times in 199.
        const std::pair<int, Action> deeds[] = {
            {90, [&] { Tap(Somewhere()); }},
            {14, [&] { Twitch(Somewhere()); }},
            {30, [&] { Press(Somewhere()), MoveTo(Somewhere(), Between(0.05f, 0.6f)), Release(); }},
            {6, [&] { Press(Somewhere()), Wait(Between(0.2f, 2)), Release(); }},
            {6, [&] { PressPinch(Somewhere()), MoveTo(Somewhere()), Release(); }},
            {8, [&] { Pin(Somewhere()); }},
            {8, [&] { Key(ControlKey::LiftPinned); }},
            {4, [&] { Scroll(Somewhere(), static_cast<float>(Roll(11) - 5)); }},
            {10, [&] { HoldKey(anyKey(), 0.3f); }},
            {3, [&] { HoldKey(ControlKey::ToggleNetwork, 0.1f); }},
            {16, [&] { Wait(Between(0.2f, 3)); }},
            {3, [&] { LookAway(); }},
            {1, [&] { session_.Restart(std::chrono::hours(Roll(30))); }},
        };
        int total = 0;
        for (const auto& deed : deeds) total += deed.first;
        int roll = Roll(total);
        // Takes off the weights in order until the roll falls below zero. A roll of 100 becomes 10
        // after the tap and -4 after the twitch, so it twitches. The roll is less than the total,
        // so a deed is always found.
        std::ranges::find_if(deeds, [&](const auto& deed) { return (roll -= deed.first) < 0; })->second();
    }

    /// Taps faster than any panel can react.
    void Twitch(const Spot& spot) {
        // Two to four taps.
        for (int taps = 2 + Roll(3); taps > 0; --taps) {
            DesktopControls::Current().MouseDown(spot.OnScreen());
            DesktopControls::Current().MouseUp();
            Frames(2);
        }
    }

    void LookAway() {
        DesktopControls::Current().ReleaseAll();
        Run::Current().focusChanged.Invoke(false);
        // The game runs a frame without focus before the calendar jumps, by up to 599 minutes, and
        // the focus returns.
        Frames(1);
        clocks::SkipCalendar(std::chrono::minutes(Roll(600)));
        Run::Current().focusChanged.Invoke(true);
    }

    GameSession session_;
    logs::Capture& log_;
    std::mt19937 dice_;
    int played_ = 0;
    std::set<std::string> reached_;
    std::string stayingOn_;
    int stayedFor_ = 0;
};

}  // namespace

bool playtest::Monkey(const GameOptions& options, int frames, const List<std::string>& names) {
    const List<std::string> levels = names.empty() ? List<std::string>{""} : names;
    int failures = 0;
    std::set<std::string> reached;
    for (const std::string& level : levels) {
        logs::Capture log(logs::Level::Error);
        List<std::string> problems;
        {
            MonkeyPlayer monkey(options, log);
            try {
                // The division drops the rest: 1000 frames over 3 levels give 333 each. Even with
                // more levels than frames, each gets one.
                monkey.Play(std::max(1, frames / levels.Count()), level);
            } catch (const std::exception& error) {
                AddProblems(problems, log, &error, Format("frame {}: ", monkey.Played()));
            }
            reached.insert(monkey.Reached().begin(), monkey.Reached().end());
        }
        // Asked again once the monkey and its session are gone, to catch errors logged while they
        // closed. The log stands outside the block because the monkey holds a reference to it.
        AddProblems(problems, log);
        for (const std::string& problem : problems) {
            std::cout << Format("{} (seed {}): {}\n", level.empty() ? "the whole game" : level, options.run.seed,
                                problem);
        }
        failures += !problems.empty();
    }
    std::set<std::string> scenes;
    // The part before the first space is the scene: `scenes/home > Attendance` counts towards
    // `scenes/home`.
    for (const std::string& screen : reached) scenes.insert(Split(screen, ' ')[0]);
    std::cout << Format("monkey reached {} screens in {} scenes:\n", reached.size(), scenes.size());
    for (const std::string& screen : reached) std::cout << "  " << screen << "\n";
    std::cout << Format("monkey: {} passed, {} failed\n", levels.Count() - failures, failures);
    return failures == 0;
}
