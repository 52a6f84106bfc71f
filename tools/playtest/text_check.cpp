/*
 * Walks the parsed content files depth first and gathers faults as lines of text, in one list that
 * is handed down by reference. Scalars go through the font check, then the lookup in the current
 * language. The language's own two tables get the font check alone.
 */
#include "playtest/text_check.h"

#include <regex>

#include "engine/drawing/font.h"
#include "foundation/texts/localisation.h"

namespace {

bool HoldsChinese(const std::string& text) {
    // Chinese punctuation such as U+3002 lies below this range, so a text of nothing else doesn't
    // count.
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t code) { return code >= U'\u3400' && code <= U'\u9fff'; });
}

/// Of a call such as `Sign.SetText(你好)`, only the argument is shown.
std::string ShownPart(const std::string& value) {
    // The lazy group leaves closing quotes to the class after it: `Sign.SetText("你好")` gives 你好.
    static const std::regex kCall(R"([^\s()]*\.[A-Za-z_]\w*\(["']*([\s\S]*?)["']*\))");
    std::smatch call;
    return std::regex_match(value, call, kCall) ? call[1] : value;
}

void CheckCharacters(const std::string& text, const std::string& place, List<std::string>& faults) {
    for (const char32_t code : DecodeUtf8(text)) {
        if (code > U'~' && !font::Has(code)) {
            faults.push_back(Format("{}: the font lacks '{}'", place, EncodeUtf8({&code, 1})));
        }
    }
}

void CheckValues(const ContentNode& node, List<std::string>& faults) {
    for (const ContentNode& item : node.items) CheckValues(item, faults);
    if (!node.IsScalar()) return;
    const std::string place = Format("{}:{}", *node.file, node.line);
    CheckCharacters(node.text, place, faults);
    if (!HoldsChinese(node.text)) return;
    // Tested again because the Chinese may stand outside the argument: `牌.SetText(ok)` shows only
    // `ok` and needs no line.
    if (const std::string text = ShownPart(node.text); HoldsChinese(text) && !LocalLanguage::current->Has(text)) {
        faults.push_back(Format("{}: '{}' is not in content/texts; run tools/texts/update", place, text));
    }
}

}  // namespace

List<std::string> FindTextFaults() {
    List<std::string> faults;
    for (const std::string& file : content::ListFiles("", ".yaml")) {
        try {
            CheckValues(ContentNode::Parse(content::ReadFile(file), file), faults);
        } catch (const ContentError& error) {
            // A file that throws adds one fault, and the loop goes on.
            faults.push_back(error.what());
        }
    }
    for (const TextAsset& table : {LocalLanguage::current->txt_key, LocalLanguage::current->txt_fanti}) {
        CheckCharacters(table.text, table.name, faults);
    }
    return faults;
}
