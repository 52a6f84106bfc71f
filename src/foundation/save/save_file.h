#pragma once

#include "host/cipher/cipher.h"
#include "host/json/json.h"

/// What the save file holds: entries by key, each encrypted on its own.
struct SaveContents {
    json::TextMap system;
    std::map<int, json::TextGroups> slots;
};

/// The save file: one JSON object of "sys" and a "data_N" for each slot, sealed as a whole under a password.
class SaveFile {
public:
    explicit SaveFile(std::string_view password);

    /// Empty when there is no file, or when it is damaged and has been set aside. Throws when it cannot be read.
    SaveContents Load() const;
    /// Throws when it fails, and leaves a whole file either way.
    void Write(const SaveContents& contents) const;

private:
    cipher::Key key_;
};
