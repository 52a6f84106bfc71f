#include "foundation/texts/localisation.h"

#include "host/device/device.h"

namespace {

constexpr std::size_t kBlockSize = 501;

[[maybe_unused]] const bool kTextShorthand = Template::AddShorthand("text", {"Label", "LocalTxt"});

struct LanguageSignal {
    Event<> changed;
};

bool IsSystemSimplified() {
    const SystemLanguage language = device::Language();
    return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
}

std::string WithLineBreaks(const std::string& line) { return ReplaceAll(line, "\\n", "\n"); }

const std::string* Find(const List<LocalLanguage::Block>& blocks, const std::string& key) {
    for (const LocalLanguage::Block& block : blocks) {
        if (const auto entry = block.find(key); entry != block.end()) return &entry->second;
    }
    return nullptr;
}

}  // namespace

void LocalLanguage::OnCreate() {
    current = this;
    loadLocalTxt();
}

void LocalLanguage::loadLocalTxt() {
    logs::Debug("loadLocalTxt.start...");
    cnList.clear();
    fantiList.clear();
    const List<std::string> keys = Split(txt_key.text, '\n'), texts = Split(txt_fanti.text, '\n');
    if (keys.Count() != texts.Count()) {
        logs::Error("loadLocalTxt.failed...");
        return logs::Warning("{} has {} lines and {} has {}, so every text is shown as it is written", txt_key.name,
                             keys.Count(), txt_fanti.name, texts.Count());
    }

    for (int line = 0; line < keys.Count(); ++line) {
        const std::string key = WithLineBreaks(Trimmed(keys[line]));
        if (key.empty()) break;
        logs::Debug("loadLocalTxt.str={}", key);
        if (cnList.empty() || cnList.back().size() == kBlockSize) {
            cnList.emplace_back();
            fantiList.emplace_back();
        }
        cnList.back().emplace(key, key);
        fantiList.back().emplace(key, WithLineBreaks(texts[line]));
    }
}

std::string LocalLanguage::getLocalTxt(std::string_view key) {
    const std::string trimmed = Trimmed(key);
    const std::string* text =
        current ? Find(IsSystemSimplified() ? current->cnList : current->fantiList, trimmed) : nullptr;
    return text ? *text : trimmed;
}

bool LocalLanguage::Has(std::string_view key) const { return Find(cnList, Trimmed(key)) != nullptr; }

Event<>& GameLanguageManager::OnLanguageChange() { return PerRun<LanguageSignal>().changed; }

std::string LocalTxt::getText() const { return Object()->Require<Label>()->text; }

void LocalTxt::setText(std::string txt) {
    localTxt = std::move(txt);
    isSet = true;
    Object()->Require<Label>()->text = localTxt;
}

void MLT_TextApplier::OnCreate() {
    t = Object()->Require<Label>();
    if (MLT_Asset) MLT = MLT_Asset->MLT;
    const auto apply = [this] { t->text = MLT.ToString(); };
    apply();
    GameLanguageManager::OnLanguageChange().Subscribe(this, apply);
}

void MLT_GameObjectSwitcher::Switch() {
    const Ref<SceneObject> chosen = IsSystemSimplified() || !CNFanti ? CN : CNFanti;
    for (const Ref<SceneObject>& object : {CN, CNFanti, EN, Portuguese, Spanish, French, Japanese, Korean, German}) {
        if (object) object->SetActive(object == chosen);
    }
}

COMPONENT(LocalLanguage, FIELDS(txt_fanti, txt_key));
STRUCT(MultiLanguageText, FIELDS(中文));
RECORD(MLT_Asset, FIELDS(MLT));
COMPONENT(LocalTxt, OPERATIONS(setText));
COMPONENT(MLT_TextApplier, FIELDS(MLT), OPTIONAL_FIELDS(MLT_Asset));
COMPONENT(MLT_TMPApplier);
COMPONENT(MLT_GameObjectSwitcher,
          OPTIONAL_FIELDS(CN, CNFanti, EN, Portuguese, Spanish, French, Japanese, Korean, German), OPERATIONS(Switch));
