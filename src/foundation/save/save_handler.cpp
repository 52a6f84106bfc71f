/*
 * Keeps the system data and every slot's groups in memory as separately encrypted entries, and
 * writes them all to one file. A buffered change waits in a `changed` map until a commit moves it
 * to the stored entries, while an immediate one goes there directly. Either way `needImSave` is
 * raised, and the frame step writes the file. `Initialize` has to come first, as `OpenStore`
 * throws without a file, and the functions for temporary data also need a slot chosen by
 * `LoadTempData`.
 */
#include "foundation/save/save_handler.h"

#include <unordered_map>

#include "engine/engine.h"
#include "foundation/save/save_file.h"
#include "host/device/device.h"
#include "host/publisher/publisher.h"

namespace {

using json::TextMap;

static_assert(sizeof(cipher::Key) * 8 == SaveHandler::KEY_SIZE);

/// An entry's pass phrase is its name and no secret, so stretching it would gain nothing.
constexpr int kEntryKeyRounds = 1;
constexpr double kRetrySeconds = 1;

struct EntryCipher {
    // Sixteen hex digits made from the product name and the device model. Entries decrypt to what
    // was written only while both stay the same.
    std::string initVector = SaveHandler::GetMd5Str(Format("{}{}", device::kProductName, device::kModel));
    std::unordered_map<std::string, cipher::Key> keys;

    // The reference stays valid when more keys are added, since an unordered_map does not move its
    // elements.
    const cipher::Key& KeyOf(const std::string& passPhrase) {
        if (!keys.contains(passPhrase)) keys[passPhrase] = cipher::DeriveKey(passPhrase, kEntryKeyRounds);
        return keys[passPhrase];
    }
};

/// The stored entries of the system data or of a group, seen through their buffered changes.
struct Entries {
    TextMap& stored;
    TextMap& changed;

    std::optional<std::string> Find(const std::string& key) const {
        // The buffered layer is searched first, so a read sees the latest value even before it is
        // committed.
        for (const TextMap* layer : {&changed, &stored}) {
            if (const auto entry = layer->find(key); entry != layer->end()) {
                return SaveHandler::DecryptString(entry->second, key);
            }
        }
        return std::nullopt;
    }

    /// Returns whether the stored entries have changed.
    bool Set(const std::string& key, const std::string& plain, bool immediately) const {
        const std::string text = SaveHandler::EncryptString(plain, key);
        if (!immediately) {
            changed[key] = text;
            return false;
        }
        // An older buffered value would otherwise overwrite this newer one at the next commit.
        changed.erase(key);
        // The key and the initial vector are fixed for an entry, so an equal value encrypts to
        // equal text and causes no write.
        return std::exchange(stored[key], text) != text;
    }

    /// Returns whether there was anything to commit.
    bool Commit() const {
        for (const auto& [key, text] : changed) stored[key] = text;
        return !std::exchange(changed, {}).empty();
    }
};

struct Store {
    /// Set while the store is open.
    std::optional<SaveFile> file;
    /// Every slot stays in memory, so changing slots cannot drop a write that is due.
    SaveContents stored;
    TextMap changedSystemDataDic;
    json::TextGroups changedTempDataDic;
    std::set<int> existTempDataSlotSet;
    std::optional<int> CurrentTempSlotId;
    bool needSave = false;
    bool needImSave = false;
    /// Real time; set while writing fails.
    std::optional<double> retryAt;
    /// Keys whose stored value was found unreadable, each warned of once.
    std::set<std::string> unreadableKeys;

    /// The run's states outlive its objects, so this also catches what they save as they go.
    ~Store() {
        if (needSave) Commit();
        // Calls the file directly, because `Write` would only put a failure off to a later frame,
        // and none follows.
        if (needImSave) Guarded([this] { file->Write(stored); });
    }

    Entries System() { return {stored.system, changedSystemDataDic}; }
    // Needs a current slot. Both lookups create an empty group where there is none, so reading an
    // unknown group finds nothing instead of failing.
    Entries Group(int group) { return {stored.slots[*CurrentTempSlotId][group], changedTempDataDic[group]}; }

    void Step() {
        // Committing first lets the changes reach the file in this same step.
        if (needSave) Commit();
        if (needImSave && clocks::RealTime() >= retryAt.value_or(0)) Write();
    }

    void Commit() {
        needSave = false;
        needImSave |= System().Commit();
        // Each group is already a key of the map being iterated, so `Group` inserts nothing into
        // it here. The `|=` also makes every group commit, whatever the earlier ones returned.
        for (const auto& [group, changes] : changedTempDataDic) needImSave |= Group(group).Commit();
        logs::Debug("保存完毕");
    }

    void Write() {
        try {
            file->Write(stored);
            needImSave = false;
            retryAt.reset();
        } catch (const std::exception& error) {
            // Only the first failure in a row is logged. After one at 10.0 s the next attempt
            // comes at 11.0 s or later.
            if (!retryAt) logs::Error("saving failed and will be tried again: {}", error.what());
            retryAt = clocks::RealTime() + kRetrySeconds;
        }
    }

    void LeaveSlot() {
        // A requested commit has to happen while the old slot is still current. Buffered changes
        // that nobody asked to save are dropped with the slot.
        if (needSave) Commit();
        changedTempDataDic.clear();
        CurrentTempSlotId.reset();
    }

    void SaveSlotSet() const {
        SaveHandler::SetSystemData(SaveHandler::EXIST_TEMP_SLOT_TITLE, existTempDataSlotSet, true);
    }
};

Store& OpenStore() {
    Store& store = PerRun<Store>();
    if (!store.file) throw std::logic_error("未加载系统数据");
    return store;
}

Store& StoreWithSlot() {
    Store& store = PerRun<Store>();
    // A chosen slot implies an open store, because `LoadTempData` sets it only after `OpenStore`
    // has succeeded.
    if (!store.CurrentTempSlotId) throw std::logic_error("并未加载临时数据");
    return store;
}

}  // namespace

void SaveHandler::Initialize() {
    const std::string& password = Publisher::Current().savePassword;
    const SaveFile file(password.empty() ? device::kProductName : password);
    // Loaded before the store is touched: if this throws, the store stays closed and its
    // destructor writes nothing over the save.
    SaveContents contents = file.Load();

    Store& store = PerRun<Store>();
    store.stored = std::move(contents);
    // Has to precede the read below, since system entries are reached through `OpenStore`.
    store.file = file;
    store.existTempDataSlotSet = GetSystemData<std::set<int>>(EXIST_TEMP_SLOT_TITLE, {});
    timers::EveryFrame(Owner::Run(), [] { OpenStore().Step(); });
}

void SaveHandler::WarnUnreadable(const std::string& key, const std::exception& error) {
    if (!PerRun<Store>().unreadableKeys.insert(key).second) return;
    logs::Warning("{}: the saved value of {} cannot be read and counts as unset: {}", kFileName, key, error.what());
}

// Only raises a flag, so many calls within a frame cost one commit.
void SaveHandler::ApplyChangesToDatabase() { OpenStore().needSave = true; }

std::optional<std::string> SaveHandler::FindSystemJson(const std::string& key) {
    return OpenStore().System().Find(key);
}

void SaveHandler::SetSystemJson(const std::string& key, const std::string& text, bool immediately) {
    Store& store = OpenStore();
    store.needImSave |= store.System().Set(key, text, immediately);
}

void SaveHandler::LoadTempData(int slot) {
    Store& store = OpenStore();
    // Loading the current slot again keeps its buffered changes, which `LeaveSlot` would discard.
    if (store.CurrentTempSlotId == slot) return;
    store.LeaveSlot();
    store.CurrentTempSlotId = slot;
    if (store.existTempDataSlotSet.insert(slot).second) store.SaveSlotSet();
}

std::optional<std::string> SaveHandler::FindTempJson(const std::string& key, int group) {
    return StoreWithSlot().Group(group).Find(key);
}

void SaveHandler::SetTempJson(const std::string& key, const std::string& text, int group, bool immediately) {
    Store& store = StoreWithSlot();
    store.needImSave |= store.Group(group).Set(key, text, immediately);
}

void SaveHandler::DeleteTempDataGroup(int group) {
    if (!PerRun<Store>().CurrentTempSlotId) throw std::logic_error("并未加载临时数据的SQL");
    Store& store = StoreWithSlot();
    store.changedTempDataDic.erase(group);
    store.stored.slots[*store.CurrentTempSlotId].erase(group);
}

void SaveHandler::DeleteTempDataTable(int slot) {
    Store& store = OpenStore();
    // Leaving can commit into the slot, so it has to come before the erase, or the slot would be
    // created anew.
    if (store.CurrentTempSlotId == slot) store.LeaveSlot();
    if (store.existTempDataSlotSet.erase(slot) == 0) return;
    store.stored.slots.erase(slot);
    store.SaveSlotSet();
}

void SaveHandler::DeleteAllTempDataTable() {
    // Walks a copy, as each deletion erases from the original set.
    for (const int slot : std::set(OpenStore().existTempDataSlotSet)) DeleteTempDataTable(slot);
}

std::string SaveHandler::EncryptString(const std::string& text, const std::string& passPhrase) {
    EntryCipher& entries = PerRun<EntryCipher>();
    // Base64 turns the encrypted bytes into plain characters that can stand in JSON text.
    return cipher::ToBase64(cipher::EncryptCbc(text, entries.KeyOf(passPhrase), entries.initVector));
}

std::string SaveHandler::DecryptString(const std::string& text, const std::string& passPhrase) {
    EntryCipher& entries = PerRun<EntryCipher>();
    return cipher::DecryptCbc(cipher::FromBase64(text), entries.KeyOf(passPhrase), entries.initVector);
}

std::string SaveHandler::GetMd5Str(const std::string& text) {
    std::string digits;
    // Uses the middle 8 of the 16 digest bytes, two digits each: 10 becomes "0A". Bytes from 0x80
    // up would format as negative numbers if they were signed.
    for (const unsigned char byte : cipher::Md5(text).substr(4, 8)) digits += Format("{:02X}", byte);
    return digits;
}
