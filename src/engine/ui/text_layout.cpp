/*
 * Breaks marked-up text into lines. Tags become a colour on each letter, a dictionary marks where
 * words end, and a greedy pass fills the lines from those two parallel lists. The pass runs twice,
 * once filling each line and once preferring the ends of phrases, and the second result is taken
 * unless it needs more lines.
 */
#include "engine/ui/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/content/codecs.h"
#include "engine/core/text.h"
#include "engine/drawing/font.h"

namespace {

using Letter = TextLayout::Letter;

// Walks the text with a stack of open colours, so that a closing tag restores the colour around
// it. A tag whose colour can't be parsed, or a closing tag with none open, stays in the text as
// letters.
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

/// For each place between letters, whether a word ends there. Chinese writes no spaces, so this takes a dictionary.
std::vector<bool> WordEnds(const std::vector<Letter>& letters) {
    std::vector<bool> ends(letters.size() + 1, false);
    // The iterator holds on to the text that it is working through, so each thread has its own,
    // made once.
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale("zh"), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!words) {
        ends.assign(ends.size(), true);  // without the dictionary, between any two characters
        return ends;
    }
    icu::UnicodeString text;
    std::vector<int> letterAt;  // by UTF-16 unit
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // A letter beyond U+FFFF takes two units: for A, an emoji and B the list becomes 0, 1, 2,
        // 2, 3, and a break at unit 3 falls before letter 2, the B.
        letterAt.resize(text.length() + 1, static_cast<int>(i));
        text.append(static_cast<UChar32>(letters[i].character));
    }
    letterAt.resize(text.length() + 1, static_cast<int>(letters.size()));
    words->setText(text);
    for (int32_t end = words->first(); end != icu::BreakIterator::DONE; end = words->next()) ends[letterAt[end]] = true;
    return ends;
}

bool MayBreakBetween(char32_t before, char32_t after, bool wordEnds) {
    constexpr std::u32string_view kClosing = U"，。、！？；：”’）》」』】…—～,.!?;:)]% ", kOpening = U"“‘（《「『【([";
    // Particles that lean on the word before them.
    constexpr std::u32string_view kLeaning = U"了的地得着过吗呢吧啊呀么";
    const auto isInWord = [](char32_t character) { return character > ' ' && character < 0x250; };
    // The space counts as closing, so a line breaks after a run of spaces and never before it.
    // Runs of Latin letters, digits and signs stay whole, even when every place counts as a word's
    // end.
    return (wordEnds || before == ' ' || after == ' ') && kClosing.find(after) == kClosing.npos &&
           kOpening.find(before) == kOpening.npos && kLeaning.find(after) == kLeaning.npos &&
           !(isInWord(before) && isInWord(after));
}

/// Whether a line may well end after this: the end of a phrase, where a reader pauses anyway.
bool EndsPhrase(char32_t character) {
    constexpr std::u32string_view kPauses = U"，。、！？；：”’）》」』…～,.!?;:";
    return kPauses.find(character) != kPauses.npos;
}

/// Breaks where the line is full, or with `byPhrase` after the last phrase that fills at least a third of it.
TextLayout Lay(const std::vector<Letter>& letters, const std::vector<bool>& wordEnds, float width, bool byPhrase) {
    constexpr float kSlack = 1e-3f, kLeastFill = 1.0f / 3;
    TextLayout layout;
    // Reaching the size itself is allowed, so that an empty text gives one empty line, and a final
    // newline is followed by one.
    for (std::size_t start = 0; start <= letters.size();) {
        std::size_t end = start, lastBreak = start, lastPhrase = start;
        for (float x = 0; end < letters.size() && letters[end].character != '\n'; ++end) {
            if (end > start && MayBreakBetween(letters[end - 1].character, letters[end].character, wordEnds[end])) {
                lastBreak = end;
                if (EndsPhrase(letters[end - 1].character) && x >= width * kLeastFill) lastPhrase = end;
            }
            x += font::Advance(letters[end].character);
            // The first letter is taken however wide it is, or a narrow width would never get past
            // it. Spaces may hang over the edge.
            if (width <= 0 || x <= width + kSlack || end == start || letters[end].character == ' ') continue;
            if (lastBreak > start) end = byPhrase && lastPhrase > start ? lastPhrase : lastBreak;
            break;
        }
        TextLayout::Line& line = layout.lines.emplace_back();
        float pen = 0;
        for (std::size_t i = start; i < end; ++i) {
            line.letters.emplace_back(letters[i]).x = pen;
            pen += font::Advance(letters[i].character);
            // The width ends at the last letter that isn't a space, so trailing spaces don't
            // count.
            if (letters[i].character != ' ') line.width = pen;
        }
        // A newline is skipped; at the end of the text this steps past the size, which ends the
        // loop.
        start = end == letters.size() || letters[end].character == '\n' ? end + 1 : end;
    }
    return layout;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, float width) {
    const std::vector<Letter> letters = ReadLetters(text);
    const std::vector<bool> wordEnds = WordEnds(letters);
    TextLayout filled = Lay(letters, wordEnds, width, false);
    TextLayout phrased = Lay(letters, wordEnds, width, true);
    return phrased.lines.size() <= filled.lines.size() ? phrased : filled;
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}
