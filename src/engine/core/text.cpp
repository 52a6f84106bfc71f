/*
 * Trims, splits, joins and parses text, converts between UTF-8 and code points, and makes type
 * names readable. The parsers share one template that accepts a number only if it fills the whole
 * trimmed text.
 */
#include "engine/core/text.h"

#include <cxxabi.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    std::string digits = Trimmed(text);
    // `from_chars` refuses a leading plus, so "+5" loses it; "+-5" keeps it and fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // `stop != end` refuses "12px"; `isfinite` refuses "inf" and "nan", which `from_chars` reads
    // as doubles.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> pieces;
    // `text` shrinks past each separator: "a,,b" gives "a", "" and "b".
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const List<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (int i = 0; i < pieces.Count(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` is found everywhere, so the loop would not end.
    if (from.empty()) return text;
    // Goes on after the inserted text, so that replacing "a" with "aa" ends.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<double> TryParseNumber(std::string_view text) { return TryParse<double>(text); }

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) return *value;
    throw std::invalid_argument(Format("\"{}\" is not an integer", text));
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence's length: 0xE7 is 11100111, so 3 bytes, of which
        // the mask below keeps the payload 7.
        const int length = std::countl_one(lead);
        if (length == 0) {
            decoded += lead;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops in front of a byte that continues nothing, which is then decoded as a lead of its
        // own.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        // A length of 1 is a stray continuation byte; a sequence cut short becomes one
        // replacement.
        decoded += length >= 2 && length <= 4 && read == length ? code : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast keeps the low byte. For U+7B2C `tail` is 2: 0xFF80 >> 2 ends in 0xE0, and 0xE0
        // | 7 is 0xE7; the loop adds 0xAC twice.
        encoded += static_cast<char>(tail == 0 ? code : (0xFF80 >> tail) | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`; it is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}
