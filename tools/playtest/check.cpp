#include <iostream>
#include <set>

#include "engine/engine.h"
#include "player/game_session.h"
#include "player/player.h"
#include "playtest/case_check.h"
#include "playtest/commands.h"
#include "playtest/table_check.h"
#include "playtest/text_check.h"

namespace {

std::string WithoutEnding(const std::string& file) { return file.substr(0, file.rfind('.')); }

void LoadFile(const std::string& file) {
    if (file.starts_with("records/")) return static_cast<void>(records::All());
    const std::string key = WithoutEnding(file);
    const ContentNode parsed = content::ParseKey(key);
    if (parsed.Find("type")) {
        records::OfFile(key, parsed);
    } else if (!Template::NeedsArguments(parsed)) {
        Template::Build(parsed, key);
    }
}

}  // namespace

bool playtest::Check() {
    logs::Capture log(logs::Level::Error);
    const GameSession session;
    Player().Wait(1);

    std::set<std::string> faults;
    const auto attempt = [&](const Action& load) {
        try {
            load();
        } catch (const std::exception& error) {
            faults.insert(error.what());
        }
    };
    const List<std::string> files = content::ListFiles("", ".yaml"), pictures = content::ListFiles("", ".svg");
    for (const std::string& file : files) attempt([&] { LoadFile(file); });
    for (const std::string& file : pictures) attempt([&] { Sprite::Load(WithoutEnding(file))->Rasterise(0.25f); });
    for (const auto find : {FindCaseFaults, FindTableFaults}) {
        attempt([&] { std::ranges::copy(find(), std::inserter(faults, faults.end())); });
    }
    for (const std::string& fault : FindTextFaults()) faults.insert(fault);
    for (const std::string& error : log.TakeErrors()) faults.insert(error);

    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cout << Format("checked {} files and {} pictures: {} faults\n", files.size(), pictures.size(), faults.size());
    return faults.empty();
}
