#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/time/clocks.h"

/// JSON text for bool, int, float, string, `DateTime` (ISO 8601), a set of int, and the types below.
namespace json {

using TextMap = std::map<std::string, std::string>;
using TextGroups = std::map<int, TextMap>;

/// An object's members, each still as JSON text.
struct Members {
    TextMap texts;
};

template <class T>
std::string Write(const T& value);
/// Throws on text that is no JSON or holds another type.
template <class T>
T Read(std::string_view text);
/// Whether the text is JSON, though a number in it may lie beyond what any type here holds.
bool IsWellFormed(std::string_view text);

}  // namespace json
