#pragma once

#include "engine/engine.h"
#include "foundation/texts/localisation.h"

// The data of the idle mode, which nothing in the game opens.

/// A rank, held while the highest unlocked level lies in its range.
struct LevelUpData {
    int IQToThisLevel = 0;
    int unlockLevelFrom = 0;
    int unlockLevelTo = 0;
    Ref<MLT_Asset> PlayerTitle;
    Ref<MLT_Asset> unlockDes;
    Sprite PlayerSprite;
    Sprite PlayerHeadSprite;
};

/// An older kind of level record, which nothing reads.
class LevelInfo : public Record {
public:
    /// The keys of its templates.
    List<std::string> assets;
    MultiLanguageText description;
    List<MultiLanguageText> questions;
    int IQ = 0;
};

struct DressDataSetting {
    Sprite sprite;
    bool bUnlock = false;
    bool bUsing = false;
};

/// Something to dress up, and its looks.
struct ElementDressDataSetting {
    std::string name;
    Ref<MLT_Asset> ElementName;
    Ref<::LevelInfo> LevelInfo;
    List<DressDataSetting> dressDataSettings;
};

class HangUpSetting : public Record {
public:
    List<LevelUpData> levelUpDatas;
    List<ElementDressDataSetting> elementDressDataSettings;
};

struct DressData {
    bool bUnlock = false;
    bool bUsing = false;
    bool bNew = false;
};

struct ElementDressData {
    std::string elementName;
    List<DressData> listDressData;
    bool bElementUnlock = false;
};

struct RankCellInfo {
    std::string isPass;
};
