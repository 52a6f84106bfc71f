#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/list.h"

/// `Format("第 {} 关", 3)`. The pattern is checked when the game is compiled.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

/// Without the ASCII white space at both ends.
std::string Trimmed(std::string_view text);
/// Keeps empty pieces: n separators give n + 1 pieces.
List<std::string> Split(std::string_view text, char separator);
std::string Join(const List<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// Decimal numbers, with white space allowed around them.
std::optional<int> TryParseInt(std::string_view text);
std::optional<double> TryParseNumber(std::string_view text);
/// Throws when the text is no integer.
int ParseInt(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A type's name as the source spells it, for messages.
std::string TypeName(const std::type_info& type);
