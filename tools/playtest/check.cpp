/*
 * Loads the YAML and SVG content in a running game and gathers the faults in one list: loads that
 * throw, what the case, table and text finders report, and errors that the game only logs. A load
 * that fails is noted and the next one still runs.
 */
#include <iostream>

#include "engine/engine.h"
#include "player/game_session.h"
#include "player/player.h"
#include "playtest/case_check.h"
#include "playtest/commands.h"
#include "playtest/levels.h"
#include "playtest/table_check.h"
#include "playtest/text_check.h"

namespace {

std::string WithoutEnding(const std::string& file) { return file.substr(0, file.rfind('.')); }

// The key is the path without its ending: `levels/baby_photo.yaml` gives `levels/baby_photo`. A
// template that needs arguments is passed over, as there are none to give it here.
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

bool playtest::Check(const GameOptions& options) {
    logs::Capture log(logs::Level::Error);
    const GameSession session(options);
    List<std::string> faults;
    try {
        // Gets the game started, which the case and table finders further down rely on.
        Player().Wait(1);
    } catch (const std::exception& error) {
        AddProblems(faults, log, &error);
    }

    const auto attempt = [&](const Action& load) {
        try {
            load();
        } catch (const std::exception& error) {
            faults.push_back(error.what());
        }
    };
    const List<std::string> files = content::ListFiles("", ".yaml"), pictures = content::ListFiles("", ".svg");
    for (const std::string& file : files) attempt([&] { LoadFile(file); });
    for (const std::string& file : pictures) attempt([&] { Sprite::Load(WithoutEnding(file))->Rasterise(0.25f); });
    for (const auto find : {FindCaseFaults, FindTableFaults}) {
        attempt([&] { std::ranges::copy(find(), std::back_inserter(faults)); });
    }
    for (const std::string& fault : FindTextFaults()) faults.push_back(fault);
    AddProblems(faults, log);
    // `attempt` adds a message without looking for it in the list, so two files can bring the same
    // one.
    faults.RemoveDuplicates();

    for (const std::string& fault : faults) std::cout << fault << '\n';
    std::cout << Format("checked {} files and {} pictures: {} faults\n", files.size(), pictures.size(), faults.size());
    return faults.empty();
}
