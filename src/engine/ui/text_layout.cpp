#include "engine/ui/text_layout.h"

#include "engine/content/codecs.h"
#include "engine/core/text.h"
#include "engine/drawing/font.h"

namespace {

using Letter = TextLayout::Letter;

std::vector<Letter> ReadLetters(std::string_view text) {
    constexpr std::u32string_view kOpen = U"<color=", kClose = U"</color>";
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<Letter> letters;
    std::vector<Color> colors;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto end = rest.starts_with(kOpen) ? rest.find('>') : rest.npos; end != rest.npos) {
            if (const auto color = codecs::TryParseColor(EncodeUtf8(rest.substr(kOpen.size(), end - kOpen.size())))) {
                colors.push_back(*color);
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        if (rest.starts_with(kClose) && !colors.empty()) {
            colors.pop_back();
            rest.remove_prefix(kClose.size());
            continue;
        }
        if (rest[0] != '\r') letters.push_back({rest[0], colors.empty() ? std::nullopt : std::optional(colors.back())});
        rest.remove_prefix(1);
    }
    return letters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kClosing = U"，。、！？；：”’）》」』】…—～,.!?;:)]% ", kOpening = U"“‘（《「『【([";
    const auto isInWord = [](char32_t character) { return character > ' ' && character < 0x250; };
    return kClosing.find(after) == kClosing.npos && kOpening.find(before) == kOpening.npos &&
           !(isInWord(before) && isInWord(after));
}

/// Whether a line may well end after this: the end of a phrase, where a reader pauses anyway.
bool EndsPhrase(char32_t character) {
    constexpr std::u32string_view kPauses = U"，。、！？；：”’）》」』…～,.!?;:";
    return kPauses.find(character) != kPauses.npos;
}

/// Breaks where the line is full, or with `byPhrase` after the last phrase that fills at least a third of it.
TextLayout Lay(const std::vector<Letter>& letters, float width, bool byPhrase) {
    constexpr float kSlack = 1e-3f, kLeastFill = 1.0f / 3;
    TextLayout layout;
    for (std::size_t start = 0; start <= letters.size();) {
        std::size_t end = start, lastBreak = start, lastPhrase = start;
        for (float x = 0; end < letters.size() && letters[end].character != '\n'; ++end) {
            if (end > start && MayBreakBetween(letters[end - 1].character, letters[end].character)) {
                lastBreak = end;
                if (EndsPhrase(letters[end - 1].character) && x >= width * kLeastFill) lastPhrase = end;
            }
            x += font::Advance(letters[end].character);
            if (width <= 0 || x <= width + kSlack || end == start || letters[end].character == ' ') continue;
            if (lastBreak > start) end = byPhrase && lastPhrase > start ? lastPhrase : lastBreak;
            break;
        }
        TextLayout::Line& line = layout.lines.emplace_back();
        float pen = 0;
        for (std::size_t i = start; i < end; ++i) {
            line.letters.emplace_back(letters[i]).x = pen;
            pen += font::Advance(letters[i].character);
            if (letters[i].character != ' ') line.width = pen;
        }
        start = end == letters.size() || letters[end].character == '\n' ? end + 1 : end;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, float width) {
    const std::vector<Letter> letters = ReadLetters(text);
    TextLayout filled = Lay(letters, width, false);
    TextLayout phrased = Lay(letters, width, true);
    return phrased.lines.size() <= filled.lines.size() ? phrased : filled;
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}
