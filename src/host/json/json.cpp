/*
 * Turns values into JSON text and back by way of the nlohmann library. Write packs a value into
 * the library's type and dumps it; Read parses the text and unpacks it. Overloads of Pack and
 * Unpack handle the types that need a form or a check of their own, and the templates leave the
 * others to the library. Both directions of a type must change together, or text written earlier
 * can no longer be read.
 */
#include "host/json/json.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace json {
namespace {

using Json = nlohmann::json;
namespace chrono = std::chrono;

// An overload for the exact type wins over this template, which takes what is left, such as
// strings and text maps.
template <class T>
Json Pack(const T& value) {
    return value;
}

Json Pack(const DateTime& moment) {
    // Rounding down, not towards zero, keeps moments before the epoch on their own day with a
    // positive time.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                  time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

Json Pack(const TextGroups& groups) {
    Json object = Json::object();
    // JSON allows only strings as keys, so 12 becomes "12"; Unpack parses it back.
    for (const auto& [number, group] : groups) object[std::to_string(number)] = group;
    return object;
}

Json Pack(const Members& members) {
    Json object = Json::object();
    // Parsing nests the value itself; assigning the text would store it as a quoted string. Text
    // that is no JSON throws here.
    for (const auto& [name, text] : members.texts) object[name] = Json::parse(text);
    return object;
}

template <class T>
void Unpack(const Json& packed, T& value) {
    // For the types that end up here, the library itself throws when the JSON holds another kind
    // of value.
    packed.get_to(value);
}

[[noreturn]] void Refuse(const Json& packed, std::string_view expected) {
    throw std::runtime_error(Format("{} is no {}", packed.dump(), expected));
}

// The library would turn any number or a bool into any other, wrapping what does not fit; a value read back is
// taken only as the type it was written as.

void Unpack(const Json& packed, bool& value) {
    if (!packed.is_boolean()) Refuse(packed, "true or false");
    value = packed.get<bool>();
}

void Unpack(const Json& packed, int& value) {
    // The unsigned case comes first, as a huge unsigned number would turn negative when read as
    // signed. 2147483647 fits and 2147483648 is refused, as is 3.0, which the library holds as a
    // floating-point number.
    constexpr auto kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
    const bool fits = packed.is_number_unsigned() ? packed.get<std::uint64_t>() <= std::uint64_t{kMost}
                      : packed.is_number_integer()
                          ? packed.get<std::int64_t>() >= kLeast && packed.get<std::int64_t>() <= kMost
                          : false;
    if (!fits) Refuse(packed, "whole number in range");
    value = packed.get<int>();
}

void Unpack(const Json& packed, float& value) {
    // Whole numbers are welcome here, while 1e39 is refused. The comparison is negated so that a
    // NaN would fail it too.
    if (!packed.is_number() || !(std::abs(packed.get<double>()) <= std::numeric_limits<float>::max())) {
        Refuse(packed, "number in range");
    }
    value = packed.get<float>();
}

void Unpack(const Json& packed, std::set<int>& numbers) {
    if (!packed.is_array()) Refuse(packed, "list of numbers");
    for (const Json& element : packed) {
        int number = 0;
        Unpack(element, number);
        numbers.insert(number);
    }
}

void Unpack(const Json& packed, DateTime& moment) {
    const std::string text = packed.get<std::string>();
    int year, month, day, hour, minute, second, millisecond;
    // It catches anything after the milliseconds: a trailing "Z" makes the count 8 instead of 7.
    char end;
    if (std::sscanf(text.c_str(), "%5d-%2d-%2dT%2d:%2d:%2d.%3d%c", &year, &month, &day, &hour, &minute, &second,
                    &millisecond, &end) != 7) {
        throw std::runtime_error(Format("'{}' is no date and time", text));
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The calendar check refuses days such as 30 February. A width of two still lets "-1" through,
    // hence the lower bounds; milliseconds need no upper one, as three digits end at 999.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0) {
        throw std::runtime_error(Format("'{}' is no date and time", text));
    }
    moment = chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second) +
             chrono::milliseconds(millisecond);
}

void Unpack(const Json& packed, TextGroups& groups) {
    // Asking for the object by reference throws when the JSON is of another kind.
    for (const auto& [number, group] : packed.get_ref<const Json::object_t&>()) group.get_to(groups[ParseInt(number)]);
}

void Unpack(const Json& packed, Members& members) {
    // Each value becomes text again, ready for a Read of its own type later.
    for (const auto& [name, value] : packed.get_ref<const Json::object_t&>()) members.texts[name] = value.dump();
}

}  // namespace

template <class T>
std::string Write(const T& value) {
    // Dumping throws when a string is not valid UTF-8.
    return Pack(value).dump();
}

template <class T>
T Read(std::string_view text) {
    T value{};
    Unpack(Json::parse(text), value);
    return value;
}

bool IsWellFormed(std::string_view text) {
    try {
        return !Json::parse(text).is_discarded();
    } catch (const Json::out_of_range&) {
        // The parser throws this for a number such as 1e999, which follows the grammar but fits no
        // double.
        return true;
    } catch (const Json::parse_error&) {
        return false;
    }
}

// The template bodies are visible only in here, so a type without a line below compiles elsewhere
// but does not link.
#define JSON_TYPE(T)                         \
    template std::string Write<T>(const T&); \
    template T Read<T>(std::string_view)

JSON_TYPE(bool);
JSON_TYPE(int);
JSON_TYPE(float);
JSON_TYPE(std::string);
JSON_TYPE(DateTime);
JSON_TYPE(std::set<int>);
JSON_TYPE(TextMap);
JSON_TYPE(TextGroups);
JSON_TYPE(Members);

}  // namespace json
