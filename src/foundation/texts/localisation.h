#pragma once

#include <unordered_map>

#include "engine/engine.h"

/// The table of texts. A text's key is its simplified Chinese; every system but a simplified one shows traditional.
/// tools/texts/update writes the two files, in which `\n` stands for a line break.
class LocalLanguage : public Component {
public:
    using Block = std::unordered_map<std::string, std::string>;

    static inline Ref<LocalLanguage> current;

    TextAsset txt_fanti;
    TextAsset txt_key;
    /// Block by block, each key with itself and with its traditional text.
    List<Block> cnList;
    List<Block> fantiList;

    /// From the current table; the trimmed key itself when that has no line for it.
    static std::string getLocalTxt(std::string_view key);
    bool Has(std::string_view key) const;
    void loadLocalTxt();
    /// All texts are loaded at the start, so there is nothing to refresh.
    static void refreshTxt() {}

private:
    void OnCreate() override;
};

/// Short for `LocalLanguage::getLocalTxt`.
inline std::string Localised(std::string_view key) { return LocalLanguage::getLocalTxt(key); }

/// `LocalisedFormat("第 {} 关", 3)`: the pattern is the key.
template <class... Args>
std::string LocalisedFormat(std::string_view pattern, const Args&... args) {
    return fmt::vformat(Localised(pattern), fmt::make_format_args(args...));
}

/// A text to be localised, as a field. Content writes just the text.
struct MultiLanguageText {
    std::string 中文;

    std::string ToString() const { return Localised(中文); }
};

/// A text that several places share.
class MLT_Asset : public Record {
public:
    MultiLanguageText MLT;
};

/// Where a change of language would be announced.
class GameLanguageManager {
public:
    enum class SupportedLanguage { Chinese, HongkongChinese, TaiwanChinese, Japanese, English };

    static Event<>& OnLanguageChange();
    static SupportedLanguage CurrentLanguage() { return SupportedLanguage::English; }
};

/// Localises the text that its object's label has when it comes to life. `text:` in content adds both.
class LocalTxt : public Component {
public:
    std::string localTxt;
    bool isSet = false;

    std::string getText() const;
    void setText(std::string txt);

private:
    void OnCreate() override { setText(Localised(getText())); }
};

/// Puts a text, or a shared one, into its object's label.
class MLT_TextApplier : public Component {
public:
    MultiLanguageText MLT;
    Ref<::MLT_Asset> MLT_Asset;

private:
    void OnCreate() override;

    Ref<Label> t;
};

/// The same for rich text, which every label can show.
class MLT_TMPApplier : public MLT_TextApplier {};

/// Shows the one of its objects that suits the system's language.
class MLT_GameObjectSwitcher : public Component {
public:
    Ref<SceneObject> CN, CNFanti, EN, Portuguese, Spanish, French, Japanese, Korean, German;

    void Switch();

private:
    void OnCreate() override { Switch(); }
};
