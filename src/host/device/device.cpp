/*
 * Works out the run's system language from a locale and keeps it. SetLocale does the work once,
 * from its argument or SDL's first preference, and Language only reads the result.
 */
#include "host/device/device.h"

#include <SDL.h>

#include "engine/core/run.h"
#include "engine/core/text.h"

namespace device {
namespace {

struct Settings {
    SystemLanguage language = SystemLanguage::ChineseSimplified;
};

std::string SystemLocale() {
    // SDL hands over the whole list as one block, so one SDL_free releases it. The strings are
    // copied out before that.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return {};
    return preferred->country ? Format("{}_{}", preferred->language, preferred->country) : preferred->language;
}

SystemLanguage LanguageOf(const std::string& locale) {
    // "zh_TW.UTF-8" loses its encoding and becomes "zh" and "TW".
    const List<std::string> parts = Split(ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "-", "_"), '_');
    if (parts[0] != "zh") return SystemLanguage::Other;
    if (parts.Count() == 1) return SystemLanguage::Chinese;
    // Only the second part decides, so "zh-Hans-HK" is simplified.
    const bool traditional = List<std::string>{"Hant", "TW", "HK", "MO"}.Contains(parts[1]);
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

}  // namespace

void SetLocale(std::string locale) {
    PerRun<Settings>().language = LanguageOf(locale.empty() ? SystemLocale() : locale);
}

SystemLanguage Language() { return PerRun<Settings>().language; }

}  // namespace device
