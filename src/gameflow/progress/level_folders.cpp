// Makes a level's three records from its folder: "levels/x" for its objects, "scenes/levels/x" and "level/x".

#include "gameflow/progress/level_records.h"

namespace {

/// A word of a level file's header, and the field of the level's record that it sets.
struct HeaderWord {
    std::string_view word;
    std::string_view field;
};

struct LevelFolders {
    std::string_view folder;
    std::string_view recordPrefix;
    /// The screens that are placed with each of them.
    std::string_view group;
    List<HeaderWord> words;
};

// Records two entries for one level file: the prefab under the key itself and the scene under
// "scenes/" plus the key, so "levels/x" also gives "scenes/levels/x". Rooms come through here too,
// with a longer key.
Ref<SceneInfo> MakeScene(const std::string& key, std::string_view group) {
    const auto objects = records::Make<AddressableAsset_Prefab>(key);
    objects->rootType = AddressableAsset_Prefab::PrefabRootType::Sprite;
    objects->forceReset = true;

    // The group has to be findable by the time this source runs. A record of another type under
    // that name fails the same way as a missing one.
    const auto screens = records::Find(group).As<AddressableAssetGroup>();
    if (!screens) throw ContentError(Format("{}: there is no group '{}' in records/", key, group));
    const auto scene = records::Make<SceneInfo>("scenes/" + key);
    scene->childAssets = {objects};
    scene->childGroups = {screens};
    return scene;
}

// Renames the header's entries in place and leaves their values alone, so that LoadFields can read
// them as if the file had used the field names. A word from the other kind of level, such as
// "title" in a brain level, is rejected.
ContentNode HeaderAsFields(const std::string& key, const List<HeaderWord>& words) {
    ContentNode header = content::ParseHeader(key);
    for (ContentNode& entry : header.items) {
        const auto known = std::ranges::find(words, entry.key, &HeaderWord::word);
        if (known == words.end()) {
            List<std::string> expected;
            for (const HeaderWord& word : words) expected.emplace_back(word.word);
            entry.Fail(Format("unknown '{}' above `objects:`; expected {}", entry.key, Join(expected, ", ")));
        }
        entry.key = known->field;
    }
    return header;
}

// Works in two passes: the first gives each level its record and scene, the second reads the
// headers and links. LinkTo reaches into the next level's scene, so all scenes must exist before
// the second pass starts.
template <class Level>
void MakeLevels(const LevelFolders& kind) {
    List<std::pair<std::string, Ref<Level>>> levels;
    for (const std::string& key : content::ListLevelKeys(kind.folder)) {
        // The folder name is cut off and its slash kept: "levels/x" without "levels" leaves "/x",
        // which after the prefix "level" becomes "level/x".
        const auto level = records::Make<Level>(Format("{}{}", kind.recordPrefix, key.substr(kind.folder.size())));
        level->LevelScene = MakeScene(key, kind.group);
        levels.emplace_back(key, level);
    }
    // Only now, as a header may name a later level.
    for (const auto& [key, level] : levels) {
        records::LoadFields(*level, HeaderAsFields(key, kind.words));
        // RoomNames has just been filled from the header. For the level "levels/x" the room
        // "inside" gives the key "levels/x/inside".
        for (const std::string& room : level->RoomNames)
            level->Rooms.push_back(MakeScene(key + "/" + room, kind.group));
        // NextLevel is already set by the header. The call is needed for the scene's related
        // scenes, which follow from it.
        level->LinkTo(level->NextLevel);
    }
}

[[maybe_unused]] const bool kAdded = records::AddSource([] {
    MakeLevels<BrainLevelInfo>({.folder = "levels",
                                .recordPrefix = "level",
                                .group = "groups/brain_level",
                                .words = {{"description", "LevelDescription"},
                                          {"tip", "LevelTip"},
                                          {"conclusion", "LevelConclusion"},
                                          {"unlocked", "UnlockOnDefault"},
                                          {"next", "NextLevel"},
                                          {"rooms", "RoomNames"}}});
    // Cases have no word for a next level or for rooms, so they leave the second pass unlinked and
    // without rooms.
    MakeLevels<DetectiveLevelInfo>({.folder = "cases",
                                    .recordPrefix = "case",
                                    .group = "groups/detective_level",
                                    .words = {{"title", "levelTitle"},
                                              {"questions", "levelQuestions"},
                                              {"answers", "levelAnswers"},
                                              {"tips", "levelTips"},
                                              {"unlocked", "UnlockOnDefault"}}});
});

}  // namespace
