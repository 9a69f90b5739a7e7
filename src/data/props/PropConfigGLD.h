#pragma once
// One kind of prop, a row of the prop sheet.

#include <string>

class PropConfigGLD {
public:
    int PropId = 0;
    std::string PropName;
    // The prop's model and icon.
    std::string ModelName;
    // The prop's template inside its box.
    std::string BoxModelName;
    int SellPrice = 0;
    float ScaleFactor = 0;
    float Angle = 0;
    float Height = 0;

    std::string GetIconPath() const { return "PropIcons/ico_" + ModelName; }
    std::string GetModelPath() const { return "_Props/" + ModelName; }
    std::string GetPropName() const;
    // Index 1, 2 or any other picks one of the three descriptions.
    std::string GetPropDes(int index) const;
};
