#pragma once

// Every table class once, for code that must name each of them (template instantiations).
#define TW_FOR_EACH_TABLE(X) \
    X(ColorData)             \
    X(EnemyData)             \
    X(EnemyLevelData)        \
    X(EnemyUpgradeData)      \
    X(EquipmentData)         \
    X(EventData)             \
    X(GameEventData)         \
    X(GameTypeData)          \
    X(HardLevelData)         \
    X(HeaderData)            \
    X(ImageData)             \
    X(InventoryItemData)     \
    X(ItemData)              \
    X(LevelData)             \
    X(ProfessionalData)      \
    X(RestData)              \
    X(SkillData)             \
    X(UpgradeData)
