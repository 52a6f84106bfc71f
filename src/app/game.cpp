#include "app/game.h"

#include "engine/engine.h"

namespace {

RunOptions WithShippedContent(RunOptions options) {
    options.contentFolders.push_back(content::FindShippedFolder());
    return options;
}

}  // namespace

Game::Game(GameOptions options) : run_(WithShippedContent(options.run)) {
    Scene::Current().Load(Template::Load("start"));
}
