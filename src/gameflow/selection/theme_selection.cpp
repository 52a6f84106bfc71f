/*
 * Lists the chapters and opens the one that is pressed. The panel refreshes the chapter data once
 * on creation, then makes a cell for each chapter and hands it over through SetTheme; the cell
 * keeps it, so that its button can later either enter the chapter or say that it is still closed.
 */
#include "foundation/startup/game_setting.h"
#include "foundation/texts/localisation.h"
#include "gameflow/dialogs/common_message_panel.h"
#include "gameflow/progress/theme_level_manager.h"

/// One chapter's cell.
class ThemeCellScript : public Component {
public:
    Ref<Image> iconImage;
    Ref<Label> titleText;
    Ref<Button> enterButton;
    /// Covers a closed chapter.
    Ref<SceneObject> disableObj;

    void SetTheme(Ref<ThemeLevelInfo> theme) {
        theme_ = theme;
        iconImage->sprite = theme->themeSprite;
        // Comes after the sprite is set, as the size is taken from it.
        iconImage->SetNativeSize();
        titleText->text = Localised(theme->themeName);
        disableObj->SetActive(!theme->isUnlock);
    }

private:
    void OnCreate() override {
        enterButton->onClick.Subscribe(this, [this] {
            // A press before SetTheme has nothing to open.
            if (!theme_) return;
            if (theme_->isUnlock) return ThemeLevelManager::EnterThemeLevelSelectionScene(theme_);
            CommonMessagePanelScript::ShowMessage("该章节尚未解锁");
        });
    }

    Ref<ThemeLevelInfo> theme_;
};
COMPONENT(ThemeCellScript, FIELDS(iconImage, titleText, enterButton, disableObj));

/// The screen that shows a cell for each chapter.
class ThemeSelectionPanelScript : public Component {
public:
    Ref<Button> backButton;
    Template cellPrefab;
    Ref<SceneObject> cellRoot;

private:
    void OnCreate() override {
        backButton->onClick.Subscribe(this, GameSetting::BackToHome);
        // Runs before the cells are made, as each reads its chapter's state just once.
        ThemeLevelManager::RefreshTheme();
        for (const Ref<ThemeLevelInfo>& theme : ThemeLevelManager::Themes()) {
            Instantiate(cellPrefab, cellRoot)->Require<ThemeCellScript>()->SetTheme(theme);
        }
    }
};
COMPONENT(ThemeSelectionPanelScript, FIELDS(backButton, cellPrefab, cellRoot));
