/*
 * Notes each address in the run's history before trying to open it, so the history also holds
 * those that failed; a failure is logged, not thrown.
 */
#include "host/links/links.h"

#include <SDL.h>

#include "engine/core/logs.h"
#include "engine/core/run.h"

namespace links {
namespace {

struct History {
    List<std::string> urls;
};

}  // namespace

void Open(const std::string& url) {
    PerRun<History>().urls.push_back(url);
    if (Run::Current().Options().windowed && SDL_OpenURL(url.c_str()) != 0) {
        logs::Warning("cannot open {}: {}", url, SDL_GetError());
    }
}

const List<std::string>& Opened() { return PerRun<History>().urls; }

}  // namespace links
