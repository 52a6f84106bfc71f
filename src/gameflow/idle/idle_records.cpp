/*
 * Registers the idle mode's data types and their fields with the engine, setting the sprites of a
 * rank and an element's level apart as optional.
 */
#include "gameflow/idle/idle_records.h"

STRUCT(LevelUpData, FIELDS(IQToThisLevel, unlockLevelFrom, unlockLevelTo, PlayerTitle, unlockDes),
       OPTIONAL_FIELDS(PlayerSprite, PlayerHeadSprite));
RECORD(LevelInfo, FIELDS(assets, description, questions, IQ));
STRUCT(DressDataSetting, FIELDS(sprite, bUnlock, bUsing));
STRUCT(ElementDressDataSetting, FIELDS(name, ElementName, dressDataSettings), OPTIONAL_FIELDS(LevelInfo));
RECORD(HangUpSetting, FIELDS(levelUpDatas, elementDressDataSettings));
