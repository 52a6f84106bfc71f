#include "engine/engine.h"
#include "engine/window/window.h"

int main(int, char** argv) {
    Window window = Window::Offscreen();
    Run run({.contentFolders = {content::FindShippedFolder()}});
    Scene::Current().Load(Template::Load("start"));
    run.Frame();
    window.SaveScreenshot(argv[1]);
}
