/*
 * Finds levels by name, enters them and sorts out what went wrong, for the commands that play. A
 * name is the last part of a content key; it leads to a record, the record to its manager, and the
 * placed level is then found in the scene by the same name.
 */
#include "playtest/levels.h"

#include "foundation/save/save_handler.h"
#include "gameflow/progress/brain_level_manager.h"
#include "gameflow/progress/detective_level_manager.h"
#include "gameflow/progress/stats_manager.h"
#include "services/attendance/network_notice.h"

namespace playtest {
namespace {

Ref<LevelInfoBase> RecordOf(const std::string& name) {
    // A case wins if a level has the same name. Without a file `cases/baby_photo`, the record
    // sought is `level/baby_photo`.
    const bool isCase = content::FileOfKey("cases/" + name).has_value();
    const auto level = records::Find((isCase ? "case/" : "level/") + name).As<LevelInfoBase>();
    if (!level) throw PlayError(Format("there is no level or case '{}'", name));
    return level;
}

}  // namespace

List<std::string> LevelNames() {
    // Gives the content functions a run to work in, and ends with this function, before a caller
    // starts its game.
    const Run run({.contentFolders = {content::FindShippedFolder()}});
    List<std::string> names;
    for (const char* folder : {"levels", "cases"}) {
        for (const std::string& key : content::ListLevelKeys(folder)) names.push_back(Split(key, '/').back());
    }
    return names;
}

void EnterLevel(Player& player, const std::string& name) {
    // Both are set before the first wait, so the game already finds them as it starts.
    StatsManager::FinishedTutorial(TutorialType::Main);
    SaveHandler::SetSystemData(kNetworkNoticeKey, true, true);
    player.WaitUntil([] { return BrainLevelManager::instance && DetectiveLevelManager::instance; },
                     "the game to start");
    const Ref<LevelInfoBase> level = RecordOf(name);
    level->Unlock();
    if (const auto brainLevel = level.As<BrainLevelInfo>()) BrainLevelManager::EnterLevel(brainLevel);
    if (const auto detectiveCase = level.As<DetectiveLevelInfo>()) DetectiveLevelManager::EnterLevel(detectiveCase);
    player.WaitUntil([&] { return level->IsPlaced(); }, "the level to be placed");
}

Ref<SceneObject> LevelRoot(const std::string& name) {
    const Ref<SceneObject> root = Scene::Current().Find(name + "(Clone)");
    return root ? root : Scene::Current().Find(name);
}

void RequireNoErrors(logs::Capture& log) {
    const List<std::string> errors = log.TakeErrors();
    if (!errors.empty()) throw PlayError(errors[0]);
}

void AddProblems(List<std::string>& problems, logs::Capture& log, const std::exception* stopped,
                 std::string_view where) {
    const auto add = [&](const std::string& problem) {
        if (!problems.Contains(problem)) problems.push_back(problem);
    };
    // A stop that is also in the log is told once, in its logged place and with `where` before it.
    // One that RequireNoErrors threw has already been taken out of the log, so it is added at the
    // end.
    bool toldStop = !stopped;
    for (const std::string& error : log.TakeErrors()) {
        const bool isStop = !toldStop && error == stopped->what();
        add(isStop ? Format("{}{}", where, error) : error);
        toldStop = toldStop || isStop;
    }
    if (!toldStop) add(Format("{}{}", where, stopped->what()));
}

}  // namespace playtest
