#include "foundation/save/save_file.h"

#include "engine/engine.h"
#include "foundation/save/save_handler.h"
#include "host/storage/storage.h"

namespace {

constexpr int kPasswordRounds = 1000;
/// A save of every level, case and chapter is some kilobytes; a file this large is none.
constexpr std::size_t kMostBytes = 16 << 20;

std::string SlotPrefix() { return Format("{}_", SaveHandler::TEMP_DATA_FILE_NAME); }

/// An entry that does not decrypt would stop the game wherever it is read, at every start. One that decrypts to JSON
/// which its type cannot hold is the key's own trouble: it reads as unset.
void Verify(const json::TextMap& entries) {
    for (const auto& [key, text] : entries) {
        if (!json::IsWellFormed(SaveHandler::DecryptString(text, key))) {
            throw std::runtime_error(Format("the entry '{}' holds no value", key));
        }
    }
}

SaveContents Parse(const std::string& text) {
    SaveContents contents;
    for (const auto& [name, member] : json::Read<json::Members>(text).texts) {
        if (name == SaveHandler::SYS_DATA_FILE_NAME) {
            Verify(contents.system = json::Read<json::TextMap>(member));
        } else if (name.starts_with(SlotPrefix())) {
            json::TextGroups& groups = contents.slots[ParseInt(name.substr(SlotPrefix().size()))];
            groups = json::Read<json::TextGroups>(member);
            for (const auto& [number, group] : groups) Verify(group);
        }
    }
    return contents;
}

}  // namespace

SaveFile::SaveFile(std::string_view password) : key_(cipher::DeriveKey(password, kPasswordRounds)) {}

SaveContents SaveFile::Load() const {
    try {
        const std::optional<std::string> sealed = storage::Read(SaveHandler::kFileName, kMostBytes);
        if (!sealed) return {};
        return Parse(cipher::Unseal(*sealed, key_));
    } catch (const std::system_error&) {
        throw;
    } catch (const storage::NotAFile&) {
        throw;
    } catch (const std::exception& damage) {
        logs::Warning("the save is damaged ({}); it is kept as {} and the game starts afresh", damage.what(),
                      storage::SetAside(SaveHandler::kFileName));
        return {};
    }
}

void SaveFile::Write(const SaveContents& contents) const {
    std::string text = Format("{{\"{}\":{}", SaveHandler::SYS_DATA_FILE_NAME, json::Write(contents.system));
    for (const auto& [slot, groups] : contents.slots) {
        text += Format(",\"{}{}\":{}", SlotPrefix(), slot, json::Write(groups));
    }
    storage::Replace(SaveHandler::kFileName, cipher::Seal(text + "}", key_));
}
