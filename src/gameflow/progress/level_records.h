#pragma once

#include "engine/engine.h"
#include "foundation/save/saved_values.h"
#include "foundation/streaming/records.h"

/// A playable level and its saved state. The folder content/levels/<name> yields the record "level/<name>", and
/// content/cases/<name> yields "case/<name>". Its texts are keys, still to be translated.
class LevelInfoBase : public Record {
public:
    /// Counts as unlocked while nothing is saved for it.
    bool UnlockOnDefault = false;
    Ref<SceneInfo> LevelScene;
    /// Further scenes of the same level, such as the inside of a picture: "rooms: [inside]" in the header of
    /// content/levels/<name> makes "scenes/levels/<name>/inside" of content/levels/<name>/inside.yaml.
    List<std::string> RoomNames;
    List<Ref<SceneInfo>> Rooms;
    Ref<LevelInfoBase> NextLevel;
    /// From 1; 0 for a level that is in no list.
    int LevelIndex = 0;

    /// 0 locked, 1 unlocked, 2 cleared.
    SaveObject_System<int>& LevelState();
    bool IsUnlocked();
    bool IsCleared();
    void Unlock();
    void Clear();

    /// Makes `next`, which may be none, the level that follows, and keeps it in memory while this one is played.
    void LinkTo(Ref<LevelInfoBase> next);
    /// Whether its own objects, or those of one of its rooms, are on the screen.
    bool IsPlaced() const;
    /// Places its first scene anew, going back to it from a room.
    void PlaceAfresh();

private:
    std::optional<SaveObject_System<int>> levelState;
};

/// A one-screen puzzle, of the main order or of a theme chapter.
class BrainLevelInfo : public LevelInfoBase {
public:
    std::string LevelDescription;
    std::string LevelTip;
    std::string LevelConclusion;
    bool isThemeLevel = false;
    /// The save key that opens the chapter after its own.
    std::string nextThemeName;
    /// The name of its chapter's record.
    std::string themeName;
};

/// A detective case: a question, an answer and a tip for each step.
class DetectiveLevelInfo : public LevelInfoBase {
public:
    bool canUnlockByAds = false;
    std::string levelTitle;
    List<std::string> levelQuestions;
    List<std::string> levelAnswers;
    List<std::string> levelTips;

private:
    void OnLoaded() override;
};

/// A theme chapter of ten brain levels.
class ThemeLevelInfo : public Record {
public:
    static constexpr int kLevels = 10;

    /// Part of its save key.
    std::string themeName;
    bool isUnlock = false;
    Sprite themeSprite;
    List<Ref<BrainLevelInfo>> levels;
};

/// An IQ rank. It covers a range of the clear count, which is the number of first clears plus one.
struct IQLevelDes {
    /// From 1.
    int level = 0;
    std::string name;
    int passedLevels = 0;
    int passedLevelFrom = 0;
};

/// A manager's record, which sets the manager up when it has been streamed in.
template <class T>
class InfoControllerBase : public ScriptableObject_Init {
public:
    List<Ref<T>> infoList;
};
