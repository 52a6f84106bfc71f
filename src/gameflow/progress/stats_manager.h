#pragma once

#include "engine/engine.h"

enum class TutorialType { Main };
enum class ItemType { Key, Timer, Hammer, Null };

/// A prize of the turntable.
struct GetItemInfo {
    ItemType type = ItemType::Key;
    int itemCount = 0;
};

/// The player's wallet of hint keys, the attendance and the tutorial's flag. All of it is saved.
class StatsManager {
public:
    static constexpr int kSignUpDays = 7;

    /// Once the save is open and the settings are loaded, before anything else here.
    static void Init();

    static int KeyCount();
    /// Publishes `GetKey`. `source` says why, for the reader.
    static void AddKey(int count, const std::string& source);
    /// Spends the keys only if there are enough, and tells `callback`, which may be empty.
    static void UseKey(const std::string& source, const std::function<void(bool)>& callback, int count = 1);
    /// Only keys are kept.
    static void AddItem(const std::string& source, bool, const GetItemInfo& info);

    static bool CanTurntable();
    /// After a spin: starts the wait, unless one is running.
    static void ReCountTurntableTime();

    /// Days signed so far.
    static int SignUpCount();
    /// Once on each calendar day, seven times in all.
    static bool CanSignUp();
    /// 0 when a sign-up is possible, else the seconds until the day of the last one ends, which may be past.
    static double SignUpRemainTime();
    /// One key, or three with a video. Publishes `PlayerSignUp`.
    static void SignUp(bool showAd);

    static bool IsTutorialFinished(TutorialType type);
    static void FinishedTutorial(TutorialType type);
};
