#pragma once
// One currency of the game, a row of the asset sheet: its key ("Cash"), what a new player holds, and its icon.

#include <string>

namespace VukFramework {

class ComAsset {
public:
    std::string Id;
    float DefaultValue = 0;
    std::string IconName;

    // The localized name.
    std::string Name() const;
    // The localization key of the shortage message (the key, not its text).
    std::string ShortageStr() const { return "txt_shortage_" + Id; }
    // "Icons/{IconName}", with "_{postfix}" when a postfix is given.
    std::string GetAssetIcon(const std::string& postfix = "") const;
};

} // namespace VukFramework
