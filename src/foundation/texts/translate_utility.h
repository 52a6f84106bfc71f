#pragma once

#include "engine/engine.h"

/// A developer's aid that the game never uses: when it starts, it has a web service translate a sample sentence.
/// The service's page holds `tkk:'A.B',` and its answers begin `[[["translation",`.
class TranslateUtility : public Component {
public:
    static inline Ref<TranslateUtility> Instance;

    std::string pageAddress;
    std::string translateAddress;
    std::string yuanwen = "你好我的朋友";
    /// The seed of the request tokens: two integers joined by a point.
    std::string tkk;

    /// Each start makes one request and calls `translated` once, or fails. The languages are codes such as "zh-CN".
    Task TranslateAsObservable(std::string translateContent, std::string fromLanguage, std::string toLanguage,
                               Callback<const std::string&> translated);
    /// Empty when the page holds no seed.
    static std::string GetTkk(const std::string& tkkHtml);
    /// A text's request token. Throws without a seed.
    std::string GetTK(const std::string& a) const;
    /// Mixes `a` in 32 bits by the operations of `b`, three characters each: `+` to add or `^` for exclusive or,
    /// `+` to shift right or `-` left, and the distance as a digit or letter.
    static std::string b(std::int64_t a, std::string_view b);

private:
    void OnStart() override;
};

/// The text and number functions of the token.
namespace tools {

char charAt(std::string_view text, int index);
int charCodeAt(std::string_view text, int index);
/// The low 32 bits of a decimal number; 0 for any other text.
int Number(std::string_view text);

}  // namespace tools
