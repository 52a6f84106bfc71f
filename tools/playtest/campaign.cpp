/*
 * Plays from the tutorial through the brain levels, the detective cases and the theme chapters,
 * then restarts once more and checks that the levels are recorded as cleared. Between sittings the
 * session is restarted and the player finds the way back from the home screen, closing panels that
 * lie in the way. Each level is handed to a solver of its own, while the campaigner handles the
 * menus around it. A failure is thrown up to the entry point, which reports it with the place that
 * was noted last and returns false.
 */
#include <iostream>

#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/theme_level_manager.h"
#include "player/game_session.h"
#include "playtest/commands.h"
#include "playtest/levels.h"
#include "playtest/solver.h"

namespace {

/// Plays the whole game from a new save. It reads the managers to know where it is, and acts only by touch.
class Campaigner : public Player {
public:
    Campaigner(const GameOptions& options, logs::Capture& log) : session_(options), log_(log) {}

    void Play() {
        FollowTutorialIntoLevelOne();
        const List<Ref<BrainLevelInfo>> order = BrainLevelManager::Levels();
        // With 60 levels the sittings are 25, 25 and 10, and the later two begin at cells 26 and
        // 51. The first needs no way back, because the tutorial has just led into level one.
        for (int played = 0, count = order.Count(); played < count; played += kLevelsAtASitting) {
            if (played > 0) {
                ComeBackFor("BrainButton");
                ChooseCell(played + 1);
            }
            PlayLevels(std::min(kLevelsAtASitting, count - played));
        }
        for (int number = 1; number <= DetectiveLevelManager::LevelCount(); ++number) {
            ComeBackFor("DetectiveButton");  // with the hearts grown back
            Choose(Format("Case{}", number));
            Solve(DetectiveLevelManager::Levels()[number - 1]);
            Choose("DeclineReward");
            Wait(kPanelSeconds);
        }
        for (int chapter = 0; chapter < ThemeLevelManager::Themes().Count(); ++chapter) {
            ComeBackFor("ThemeButton");
            Choose([chapter] { return Sees("Chapters") ? Objects{Find("Chapters")->Child(chapter)} : Objects{}; },
                   "a chapter");
            ChooseCell(1);
            PlayLevels(ThemeLevelInfo::kLevels);
        }
        // Restarting first means that the check sees what came through the save, not what was
        // still in memory.
        ComeBackFor("BrainButton");
        RequireAllRemembered();
    }

    std::string doing = "the tutorial";
    int cleared = 0;

private:
    using Objects = List<Ref<SceneObject>>;
    static constexpr int kLevelsAtASitting = 25;
    static constexpr auto kTimeAway = std::chrono::hours(5);
    /// Long enough for a panel to come to rest, and for all that follows a clear to open.
    static constexpr float kPanelSeconds = 0.7f, kAfterClearSeconds = 1.5f;

    // Runs for the frames that this player lets by; the solver in `Solve` is a player of its own
    // with its own hook.
    void AfterFrame() override { playtest::RequireNoErrors(log_); }

    static Ref<SceneObject> FirstUncovered(const Objects& objects) {
        // An object counts only if its middle is on the screen and a touch there would land on it
        // or on something inside it. A panel on top therefore rules it out, as does being scrolled
        // away.
        for (const Ref<SceneObject>& object : objects) {
            const Vec2 point = Spot(object).OnScreen();
            const Ref<SceneObject> hit =
                Rect{Vec2(0), screen::Size()}.Contains(point) ? input::HitTest(point) : nullptr;
            if (hit && hit->IsChildOf(object)) return object;
        }
        return {};
    }

    /// Closes whatever has opened over the screen, if anything.
    bool Dismiss() {
        for (const char* name : {"AdClose", "MessageConfirm", "TakeFreeKey", "CloseButton"}) {
            if (const Ref<SceneObject> button = FirstUncovered(FindAll(name))) return Tap(button), true;
        }
        return false;
    }

    /// Taps one of the objects as soon as nothing covers it.
    void Choose(const std::function<Objects()>& find, std::string_view what) {
        constexpr int kTries = 30;
        // Each try waits before it looks, so that a moving panel can come to rest, and calls
        // `find` afresh, since closing a panel may change what is shown. At most one panel is
        // closed per try, and 30 tries take at least 21 seconds.
        for (int tries = 0; tries < kTries; ++tries) {
            Wait(kPanelSeconds);
            if (const Ref<SceneObject> object = FirstUncovered(find())) return Tap(object);
            Dismiss();
        }
        throw PlayError(Format("could not get at {}", what));
    }

    void Choose(const std::string& name) {
        Choose([&] { return FindAll(name); }, name);
    }

    void ChooseCell(int number) {
        const auto cells = [this, number] {
            Objects found;
            for (const Ref<SceneObject>& label : FindAll("Number")) {
                if (label->Require<Label>()->text == std::to_string(number)) found.push_back(label->Parent());
            }
            // Looking also scrolls: when the cell is out of reach the list moves on by two
            // notches, and `Choose` tests the same cells again where they have come to lie.
            if (Sees("LevelList") && !FirstUncovered(found)) Scroll("LevelList", -2), Wait(1);
            return found;
        };
        Choose(cells, Format("the cell of level {}", number));
    }

    void ComeBackFor(const std::string& mode) {
        doing = "the way to " + mode;
        session_.Restart(kTimeAway);
        WaitFor("Home");
        Wait(kPanelSeconds);
        Choose(mode);
    }

    void FollowTutorialIntoLevelOne() {
        Choose("SignUp");
        Wait(3);
        Choose("CloseButton");
        for (const char* name :
             {"BrainButton", "guide5_选关点击", "LevelQuestion", "TipButton", "TipDone", "GuidePlay"}) {
            FollowStep(name);
        }
    }

    /// A step of the tutorial lies over the thing that it points at.
    void FollowStep(const std::string& name) {
        // Taps without asking what is on top, as `Choose` would: there a covered target would
        // count as out of reach.
        WaitFor(name);
        Wait(2 * kPanelSeconds);
        Tap(name);
    }

    void PlayLevels(int count) {
        for (int i = 0; i < count; ++i) {
            // Read anew each round, because the tap on "NextLevel" at the end of the last one has
            // moved it on.
            Solve(BrainLevelManager::currentLevel());
            // The phone goes back to rest, as the next level expects.
            Key(ControlKey::LiftPinned);
            Key(ControlKey::Rest);
            HoldKey(ControlKey::Brighten, kAfterClearSeconds);
            Sees("Tutorial") ? FollowStep("NextLevel") : Choose("NextLevel");
        }
    }

    void Solve(Ref<LevelInfoBase> level) {
        doing = level->Name();
        const auto isInView = [&] { return level->IsPlaced() && !clocks::IsPaused(); };
        // A level may open behind a panel that pauses the game, so panels are closed while
        // waiting. Only the rounds of this loop count towards the 600, not the frames that a tap
        // takes.
        for (int frames = 0; !isInView(); ++frames, Frames(1)) {
            Expect(frames < 600, "the level to open");
            if (clocks::IsPaused()) Dismiss();
        }
        playtest::Solver solver(Split(level->Name(), '/').back());
        solver.Watch();
        solver.Solve();
        ++cleared;
    }

    static void RequireAllRemembered() {
        for (const Ref<Record>& record : records::All()) {
            if (const auto level = record.As<LevelInfoBase>())
                Expect(level->IsCleared(), level->Name() + " to be saved as cleared");
        }
        Expect(!BrainLevelManager::getNextIQLevel(), "the highest rank");
    }

    GameSession session_;
    logs::Capture& log_;
};

}  // namespace

bool playtest::Campaign(const GameOptions& options) {
    logs::Capture log(logs::Level::Error);
    List<std::string> problems;
    int cleared = 0;
    {
        Campaigner campaigner(options, log);
        try {
            campaigner.Play();
        } catch (const std::exception& error) {
            AddProblems(problems, log, &error, Format("in {}: ", campaigner.doing));
        }
        cleared = campaigner.cleared;
    }
    // The campaigner and its session are gone by now, so errors logged while they were torn down
    // count too. That is also why `cleared` was copied out before.
    AddProblems(problems, log);
    for (const std::string& problem : problems)
        std::cout << Format("campaign (seed {}): {}\n", options.run.seed, problem);
    if (problems.empty()) std::cout << Format("campaign: cleared {} levels and cases from a new save\n", cleared);
    return problems.empty();
}
