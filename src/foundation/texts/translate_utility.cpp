#include "foundation/texts/translate_utility.h"

#include <charconv>
#include <regex>

#include "host/json/json.h"
#include "host/network/http.h"

namespace {

constexpr std::string_view kMixEachByte = "+-7^+b";
constexpr std::string_view kMixAtEnd = "^-5++9^-d";
constexpr std::uint32_t kTokenRange = 1'000'000;
constexpr std::size_t kBytesPerCharacter = 3;

/// Fetches on a worker, and hands the body over on the main thread.
Task Fetch(std::string url, Callback<const std::string&> arrived) {
    return Task([=](TaskRun run) {
        const auto body = std::make_shared<std::string>();
        const Job request = Job::Start([url, body] { *body = http::Get(url); });
        const auto finish = [=] {
            try {
                request.Wait();
                arrived(*body);
                run.Complete();
            } catch (...) {
                run.Fail(std::current_exception());
            }
        };
        timers::When(
            run.Scope(), [request] { return request.IsDone(); }, finish);
    });
}

std::string TranslationIn(const std::string& answer) {
    static const std::regex regexMatchAfterGetUrl1(R"(^\[\[\[(?="))");
    // The closing quote is the first that an even number of backslashes comes before.
    static const std::regex regexMatchAfterGetUrl2(R"([^\\](\\\\)*"(?=,))");
    std::smatch head, end;
    if (!std::regex_search(answer, head, regexMatchAfterGetUrl1) ||
        !std::regex_search(head[0].second, answer.end(), end, regexMatchAfterGetUrl2)) {
        throw std::runtime_error("the answer holds no translation");
    }
    return json::Read<std::string>(std::string(head[0].second, end[0].second));
}

}  // namespace

void TranslateUtility::OnStart() {
    Instance = this;
    if (pageAddress.empty()) return logs::Warning("TranslateUtility has been given no service");
    Fetch(pageAddress, [self = Ref(this)](const std::string& page) {
        if (!self) return;
        self->tkk = GetTkk(page);
        logs::Debug("tkk={}", self->tkk);
        const auto print = [](const std::string& text) { logs::Info("{}", text); };
        self->TranslateAsObservable(self->yuanwen, "zh-CN", "fr", print).Start();
    }).Start();
}

Task TranslateUtility::TranslateAsObservable(std::string translateContent, std::string fromLanguage,
                                             std::string toLanguage, Callback<const std::string&> translated) {
    return Task::Defer([=, self = Ref(this)] {
        const std::string token = self->GetTK(translateContent);
        logs::Debug("tk={}", token);
        return Fetch(Format("{}?from={}&to={}&token={}&text={}", self->translateAddress, http::Escape(fromLanguage),
                            http::Escape(toLanguage), http::Escape(token), http::Escape(translateContent)),
                     [translated](const std::string& answer) { translated(TranslationIn(answer)); });
    });
}

std::string TranslateUtility::GetTkk(const std::string& tkkHtml) {
    static const std::regex kSeed("tkk:'(.{0,64}?)',");
    if (std::smatch seed; std::regex_search(tkkHtml, seed, kSeed)) return seed[1];
    logs::Warning("Error:the page holds no token seed");
    return {};
}

std::string TranslateUtility::GetTK(const std::string& a) const {
    const List<std::string> seeds = Split(tkk, '.');
    if (seeds.Count() != 2) throw std::runtime_error(Format("'{}' is no token seed", tkk));
    const std::uint32_t first = tools::Number(seeds[0]), second = tools::Number(seeds[1]);

    std::string bytes = a;
    bytes.resize(std::max(a.size(), kBytesPerCharacter * DecodeUtf8(a).size()));
    std::int64_t mixed = first;
    for (const unsigned char byte : bytes) mixed = tools::Number(b(mixed + byte, kMixEachByte));
    const std::uint32_t token = (tools::Number(b(mixed, kMixAtEnd)) ^ second) % kTokenRange;
    return Format("{}.{}", token, token ^ first);
}

std::string TranslateUtility::b(std::int64_t a, std::string_view b) {
    auto mixed = static_cast<std::uint32_t>(a);
    for (int i = 0; i + 2 < static_cast<int>(b.size()); i += 3) {
        const int code = tools::charCodeAt(b, i + 2);
        const int distance = (code >= 'a' ? code - 'a' + 10 : tools::Number(b.substr(i + 2, 1))) % 32;
        const std::uint32_t shifted = tools::charAt(b, i + 1) == '+' ? mixed >> distance : mixed << distance;
        mixed = tools::charAt(b, i) == '+' ? mixed + shifted : mixed ^ shifted;
    }
    return std::to_string(mixed);
}

namespace tools {

char charAt(std::string_view text, int index) { return text.at(index); }

int charCodeAt(std::string_view text, int index) { return static_cast<unsigned char>(charAt(text, index)); }

int Number(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? static_cast<int>(number) : 0;
}

}  // namespace tools

COMPONENT(TranslateUtility, FIELDS(pageAddress, translateAddress, yuanwen));
