/*
 * Starts the game in one constructor, where the order of the calls matters. The run is built with
 * the shipped content folder added and its start-up is watched before anything else; storage,
 * locale, the start scene, analytics, the save and the dispatchers follow. The last call passes on
 * a callback, and the statistics are set up in that callback, not in the constructor's own body.
 */
#include "app/game.h"

#include "engine/engine.h"
#include "foundation/events/event_message.h"
#include "foundation/save/save_handler.h"
#include "foundation/startup/app_dispatcher.h"
#include "foundation/startup/entity_systems.h"
#include "foundation/startup/game_setting.h"
#include "foundation/startup/init_dispatcher.h"
#include "gameflow/progress/stats_manager.h"
#include "gameflow/tutorial/position_linker.h"
#include "host/analytics/analytics_services.h"
#include "host/device/device.h"
#include "host/storage/storage.h"
#include "services/analytics/analytics.h"
#include "services/rewards/reward_grants.h"

namespace {

// Works on its own copy of the options, so the caller's folder list stays as it was.
RunOptions WithShippedContent(RunOptions options) {
    options.contentFolders.push_back(content::FindShippedFolder());
    return options;
}

/// The save is open and `GameSetting::Main` is set; no record has been streamed in yet.
void OnSettingsLoaded() { StatsManager::Init(); }

/// Start-up is over once the first scene stands; an error before that ends the run.
void WatchStartUp(Run& run) {
    run.WatchStartUp();
    // The subscription is not ended after the first scene, so `StartedUp()` is called for later
    // ones as well.
    broker::Subscribe<EventMessage>(Owner::Run(), [](const EventMessage& message) {
        if (message.type == EventMessage::EventType::SceneInstantiated) Run::Current().StartedUp();
    });
}

}  // namespace

Game::Game(GameOptions options) : run_(WithShippedContent(options.run)) {
    // Comes before the scene is loaded below, so that a `SceneInstantiated` sent during that load
    // is heard.
    WatchStartUp(run_);
    storage::Open(options.storageFolder);
    device::SetLocale(options.locale);
    analytics_services::DefineHostClasses();
    Scene::Current().Load(Template::Load("start"));
    AdvertiseMgr::current->grantReward = GrantReward;
    GameAnalysis::initAnalysis();
    Tongji::initTongji();
    SaveHandler::Initialize();
    StartEntitySystems();
    MonoInitDispatcher::CheckInstance();
    AppDispatcher::CheckInstance();
    TransformWorldPositionLinker::init();
    GameSetting::OnGameStart(OnSettingsLoaded);
}
