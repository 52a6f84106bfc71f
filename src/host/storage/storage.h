#pragma once

#include <functional>
#include <optional>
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

/// A file of the data folder, or none when it does not exist.
std::optional<std::string> Read(std::string_view file);
/// Atomic and durable: whatever happens meanwhile, the file holds all of the old bytes or all of the new.
void Replace(std::string_view file, std::string_view bytes);
/// Renames the file to a name not yet taken, which it returns.
std::string SetAside(std::string_view file);

/// For tests: `fails` is asked before each system call of `Replace`, which fails as a full disk would if it says so.
void InjectFaults(std::function<bool()> fails);

}  // namespace storage
