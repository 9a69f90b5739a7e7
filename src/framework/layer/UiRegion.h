#pragma once
// The names of the heads-up display's regions and layers, which code uses to fade, slide or lift them without
// holding references to them, and the two region lists a popup hides around itself.

#include <string>
#include <vector>

namespace VukFramework::UiRegion {

inline constexpr const char* TopBar = "TopBar";
inline constexpr const char* TopCenterBar = "TopCenterBar";
inline constexpr const char* TopCenter = "TopCenter";
inline constexpr const char* TopRight = "TopRight";
inline constexpr const char* TopLeft = "TopLeft";
inline constexpr const char* TopLeftBuyCarShow = "TopLeft_BuyCarShow";
inline constexpr const char* BottomCenter = "BottomCenter";
inline constexpr const char* BottomCenterLevel2 = "BottomCenter_Level2";
inline constexpr const char* BottomRight = "BottomRight";
inline constexpr const char* BottomLeft = "BottomLeft";
inline constexpr const char* LeftCenter = "LeftCenter";
inline constexpr const char* RightCenter = "RightCenter";
inline constexpr const char* Exp = "Exp";
inline constexpr const char* Cash = "Cash";
inline constexpr const char* Power = "Power";
inline constexpr const char* LevelTips = "LevelTips";
inline constexpr const char* Task = "Task";
// Addresses every canvas group at once.
inline constexpr const char* AllCanvas = "AllCanvas";

// Hidden around a popup of show type 1.
inline const std::vector<std::string> PopupHideCanvasList = {
    TopCenter,  TopRight,    TopLeft, TopLeftBuyCarShow, BottomCenterLevel2, BottomCenter, BottomRight, BottomLeft,
    LeftCenter, RightCenter, Task};
// Hidden around a popup of any other show type: the same without the buy-scene corner.
inline const std::vector<std::string> PopupHideCanvasList2 = {TopCenter,          TopRight,    TopLeft,    BottomCenter,
                                                              BottomCenterLevel2, BottomRight, BottomLeft, LeftCenter,
                                                              RightCenter,        Task};

} // namespace VukFramework::UiRegion
