#pragma once
// The shop's catalogue, read once from the sheet "商店" when the controller is made and kept for the whole run. The
// shop popup's rows and the map's store button read it by row id.

#include "framework/util/UniqueComponent.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class GameGldBase;
class GameStoreItem;

class GameStoreControl : public VukFramework::UniqueComponent<GameStoreControl> {
public:
    static constexpr const char* SheetName = "商店";
    // The shop's free staff box, which the tutorial and the store button look for.
    static constexpr const char* FreeBoxId = "com.ostrel.dunmere.gb.box1";

    static inline tsl::ordered_map<std::string, std::shared_ptr<GameStoreItem>> ItemByStoreIdDic;

    // Rebuilds the catalogue from the sheet; a later row of an id already read takes its place.
    static void InitStoreItems();
    static void InitStoreItems(const GameGldBase& sheet);
    // The row of an id, or null.
    static std::shared_ptr<GameStoreItem> Find(const std::string& id);
    // Whether the free staff box may be opened today (its daily reset checked first); false without the row.
    static bool FreeBoxOpen();

protected:
    void OnCreate() override;
};
