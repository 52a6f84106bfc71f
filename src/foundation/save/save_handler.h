#pragma once

#include <optional>
#include <string>

#include "host/json/json.h"

/// The game's one persistent store: encrypted values under string keys, answered from memory and written to one file
/// in the frame after a change. Values are bool, int, float, string, `DateTime` or a set of int. Main thread only.
/// Everything throws before `Initialize`.
class SaveHandler {
public:
    static constexpr int KEY_SIZE = 256;
    static constexpr char SYS_DATA_FILE_NAME[] = "sys";
    static constexpr char TEMP_DATA_FILE_NAME[] = "data";
    static constexpr char EXIST_TEMP_SLOT_TITLE[] = "__es";
    static constexpr char TUTORIAL_FINISH_TITLE[] = "___TUTORIAL_FINISH_TITLE";
    /// In the storage's data folder.
    static constexpr char kFileName[] = "save.dat";

    /// Needs `storage::Open`. A damaged file is set aside and the store starts empty; one that cannot be read throws.
    static void Initialize();

    /// The buffered value, else the stored one, else the default. A value that cannot be read as a `T` reads as the
    /// default too, with one warning for its key; it stays stored until it is set again.
    template <class T>
    static T GetSystemData(const std::string& key, const T& defaultValue) {
        return Parse(key, FindSystemJson(key), defaultValue);
    }
    /// A value that is not saved immediately is lost unless `ApplyChangesToDatabase` follows.
    template <class T>
    static void SetSystemData(const std::string& key, const T& value, bool SaveImmediately) {
        SetSystemJson(key, json::Write(value), SaveImmediately);
    }
    /// Commits everything buffered, in one write.
    static void ApplyChangesToDatabase();

    // Temporary data: numbered slots of numbered groups, of which one slot is loaded at a time.

    static void LoadTempData(int slot);
    template <class T>
    static T GetTempData(const std::string& key, const T& defaultValue, int group) {
        return Parse(key, FindTempJson(key, group), defaultValue);
    }
    template <class T>
    static void SetTempData(const std::string& key, const T& value, int group, bool SaveImmediately) {
        SetTempJson(key, json::Write(value), group, SaveImmediately);
    }
    static void DeleteTempDataGroup(int group);
    static void DeleteTempDataTable(int slot);
    static void DeleteAllTempDataTable();

    /// The cipher of one entry, whose key is the pass phrase: AES-CBC, then Base64.
    static std::string EncryptString(const std::string& text, const std::string& passPhrase);
    static std::string DecryptString(const std::string& text, const std::string& passPhrase);
    /// The middle eight bytes of the digest, as 16 upper-case hexadecimal digits.
    static std::string GetMd5Str(const std::string& text);

private:
    template <class T>
    static T Parse(const std::string& key, const std::optional<std::string>& text, const T& defaultValue) {
        if (!text) return defaultValue;
        try {
            return json::Read<T>(*text);
        } catch (const std::exception& error) {
            WarnUnreadable(key, error);
            return defaultValue;
        }
    }
    static void WarnUnreadable(const std::string& key, const std::exception& error);

    static std::optional<std::string> FindSystemJson(const std::string& key);
    static void SetSystemJson(const std::string& key, const std::string& text, bool immediately);
    static std::optional<std::string> FindTempJson(const std::string& key, int group);
    static void SetTempJson(const std::string& key, const std::string& text, int group, bool immediately);
};
