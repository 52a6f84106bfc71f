#pragma once

#include <string>
#include <string_view>

enum class SystemLanguage { Chinese = 6, ChineseSimplified = 40, ChineseTraditional = 41, Other = 42 };

/// What the phone says about itself.
namespace device {

inline constexpr std::string_view kProductName = "弯弯绕";
/// Saves are bound to it, so it says nothing that renaming, updating or replacing the machine could change.
inline constexpr std::string_view kModel = "Desktop";

/// Sets the run's language from a locale such as "zh_CN" or "zh-Hant"; an empty one stands for the system's.
void SetLocale(std::string locale);
/// Simplified Chinese until a locale is set.
SystemLanguage Language();

}  // namespace device
