/*
 * Reads plain values from content nodes and copies event bindings. A loader either sets its value
 * or fails at the node with the form it expected; vectors build on the float loader, and floats on
 * the double one. Colour parsing also comes as a plain attempt with an optional result, so that a
 * caller can go on to another form.
 */
#include "engine/content/codecs.h"

#include <charconv>

#include "engine/core/text.h"

namespace codecs {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", palette::kWhite}, {"black", palette::kBlack},   {"clear", palette::kClear}, {"paper", palette::kPaper},
    {"ink", palette::kInk},     {"yellow", palette::kYellow}, {"red", palette::kRed},     {"green", palette::kGreen},
    {"blue", palette::kBlue},   {"purple", palette::kPurple}, {"brown", palette::kBrown}, {"skin", palette::kSkin},
    {"pink", palette::kPink},   {"grey", palette::kGrey},
};

template <class Vector>
void LoadVector(Vector& value, const ContentNode& node) {
    if (node.IsScalar()) {
        // One number fills each axis: 2 becomes (2, 2, 2) in a `Vec3`.
        value = Vector(ValueOf<float>(node));
        return;
    }
    const int count = static_cast<int>(node.items.size());
    if (!node.IsSequence() || count < 2 || count > Vector::length())
        node.FailExpected(Vector::length() == 2 ? "[x, y]" : "[x, y] or [x, y, z]");
    // Writes just the axes that are given, so a `Vec3` read from [x, y] keeps the z it already
    // had.
    for (int i = 0; i < count; ++i) LoadPlain(value[i], node.items[i]);
}

}  // namespace

void LoadPlain(bool& value, const ContentNode& node) {
    // The spelling is exact: "True", "yes" and "1" are refused.
    if (node.text != "true" && node.text != "false") node.FailExpected("true or false");
    value = node.text == "true";
}

void LoadPlain(int& value, const ContentNode& node) {
    const auto number = TryParseInt(node.text);
    if (!number) node.FailExpected("a whole number");
    value = *number;
}

void LoadPlain(double& value, const ContentNode& node) {
    const auto number = TryParseNumber(node.text);
    if (!number) node.FailExpected("a number");
    value = *number;
}

void LoadPlain(float& value, const ContentNode& node) { value = static_cast<float>(ValueOf<double>(node)); }
void LoadPlain(std::string& value, const ContentNode& node) { value = node.Text(); }
void LoadPlain(Vec2& value, const ContentNode& node) { LoadVector(value, node); }
void LoadPlain(Vec3& value, const ContentNode& node) { LoadVector(value, node); }

std::optional<Color> TryParseColor(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    // The lengths count the "#": six digits, or eight with alpha.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned bits = 0;
    // `from_chars` stops at the first character that is no hex digit, so "#12x456" ends early at
    // the x and is no colour.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // The last two of eight digits are the alpha: "#ff000080" gives the colour ff0000 with an
    // alpha of 128 / 255, about 0.5.
    return text.size() == 7 ? Color::FromHex(bits) : Color::FromHex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

void LoadPlain(Color& value, const ContentNode& node) {
    const auto color = TryParseColor(node.text);
    if (!color) node.FailExpected("a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, or a name such as ink");
    value = *color;
}

// Replaces the bindings that `to` had. Targets and arguments go through `copies`, so that
// references in them can be mapped for the new owner.
void CopyEvent(EventBase& to, const EventBase& from, const CopyMap& copies) {
    to.bindings = from.bindings;
    for (Binding& binding : to.bindings) {
        binding.target = copies(binding.target.Get());
        if (!binding.argument) continue;
        // After the assignment above both events share the argument. The copy gets a fresh one,
        // filled from the original, so that changing one does not reach the other; `original`
        // keeps the old one alive meanwhile.
        const std::shared_ptr<void> original = std::exchange(binding.argument, binding.operation->argument->make());
        binding.operation->argument->copy(binding.argument.get(), original.get(), copies);
    }
}

}  // namespace codecs
