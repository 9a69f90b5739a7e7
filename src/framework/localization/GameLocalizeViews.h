#pragma once
// Components that localize what an object shows: its label's text or its picture (GameUILocalizeView), a material
// of its renderer (GameModelLocalizeView), or whether it is shown at all in the current language
// (GameActiveByLocalization). The first two localize when first enabled and again whenever the player picks a
// language.

#include "engine/scene/Object.h"
#include "framework/localization/GameLanguage.h"

#include <string>
#include <vector>

namespace VukFramework {

// What both views share: they localize on their first enabling (before their first frame) and, once started, on
// every language the player picks.
class GameLocalizeView : public engine::Component {
public:
    std::string key;
    virtual void OnLocalize() = 0;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool mStarted = false;
    bool mLocalized = false;
};

class GameUILocalizeView : public GameLocalizeView {
public:
    // Optional suffixes: each localization picks one of key + suffix at random.
    std::vector<std::string> PosStrs;

    void OnLocalize() override;
    // Writes a localized value to whatever the object carries: a label's text, or a picture at that path.
    void SetValue(const std::string& value);
};

class GameModelLocalizeView : public GameLocalizeView {
public:
    // Which material of the renderer the localized one replaces.
    int matIndex = 0;

    void OnLocalize() override;
    void SetValue(const std::string& materialPath);
};

class GameActiveByLocalization : public engine::Component {
public:
    // Shown in the listed languages when set; shown in all but them when clear.
    bool ActiveByList = true;
    std::vector<GameLanguage> LangList;

protected:
    void OnStart() override;
};

} // namespace VukFramework
