#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The game's private files. What fails throws `std::system_error`.
namespace storage {

/// Claims `folder` for this run, or the user's own folders when it is empty. Throws when another instance has it.
void Open(const std::string& folder);
/// Where the save lies.
const std::string& DataFolder();
/// Where logs and analytics go; whoever writes there makes it.
const std::string& StateFolder();

/// What lies where a file of the game's should be, and is no plain file: a folder, a pipe, a device.
struct NotAFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A file of the data folder, or none when it does not exist. Throws `NotAFile` for what is no plain file, without
/// waiting on it, and `std::length_error` for a file of more than `mostBytes`.
std::optional<std::string> Read(std::string_view file, std::size_t mostBytes = SIZE_MAX);
/// Atomic and durable: whatever happens meanwhile, the file holds all of the old bytes or all of the new. Through a
/// link, the file it leads to is replaced and the link stays.
void Replace(std::string_view file, std::string_view bytes);
/// Adds `bytes` to the end of the file at `path`, made if need be: all of them or, when that fails, none.
void AppendWhole(const std::string& path, std::string_view bytes);
/// Renames the file to a name not yet taken, which it returns.
std::string SetAside(std::string_view file);

/// For tests: `fails` is asked before each system call of `Replace`, which fails as a full disk would if it says so.
void InjectFaults(std::function<bool()> fails);

}  // namespace storage
