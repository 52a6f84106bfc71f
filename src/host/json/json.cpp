#include "host/json/json.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace json {
namespace {

using Json = nlohmann::json;
namespace chrono = std::chrono;

template <class T>
Json Pack(const T& value) {
    return value;
}

Json Pack(const DateTime& moment) {
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                  time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

Json Pack(const TextGroups& groups) {
    Json object = Json::object();
    for (const auto& [number, group] : groups) object[std::to_string(number)] = group;
    return object;
}

Json Pack(const Members& members) {
    Json object = Json::object();
    for (const auto& [name, text] : members.texts) object[name] = Json::parse(text);
    return object;
}

template <class T>
void Unpack(const Json& packed, T& value) {
    packed.get_to(value);
}

void Unpack(const Json& packed, DateTime& moment) {
    const std::string text = packed.get<std::string>();
    int year, month, day, hour, minute, second, millisecond;
    if (std::sscanf(text.c_str(), "%5d-%2d-%2dT%2d:%2d:%2d.%3d", &year, &month, &day, &hour, &minute, &second,
                    &millisecond) != 7) {
        throw std::runtime_error(Format("'{}' is no date and time", text));
    }
    moment = chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
             chrono::seconds(second) + chrono::milliseconds(millisecond);
}

void Unpack(const Json& packed, TextGroups& groups) {
    for (const auto& [number, group] : packed.get_ref<const Json::object_t&>()) group.get_to(groups[ParseInt(number)]);
}

void Unpack(const Json& packed, Members& members) {
    for (const auto& [name, value] : packed.get_ref<const Json::object_t&>()) members.texts[name] = value.dump();
}

}  // namespace

template <class T>
std::string Write(const T& value) {
    return Pack(value).dump();
}

template <class T>
T Read(std::string_view text) {
    T value{};
    Unpack(Json::parse(text), value);
    return value;
}

bool IsValid(std::string_view text) { return Json::accept(text); }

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
