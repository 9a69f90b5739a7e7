#pragma once
// One level of the buy scene: when it opens, what it costs, where it runs and the chance of each model star.

#include "framework/SceneId.h"

#include <string>

class BuyCarLevelData {
public:
    std::string LevelId;
    // The chapter; a model is offered only when its UnlockChapter is not above it.
    int LevelSerialNumber = 0;
    std::string LevelSerialName;
    std::string LevelSerialDescribe;
    int ShowStar = 0;
    int LockLv = 0;
    float ExpendValue = 0;
    std::string ShowCar1Id, ShowCar2Id, ShowCar3Id;
    VukFramework::SceneId sceneId = VukFramework::SceneId::Init;
    // Copies of a bought car that follow along the road, without and with a rewarded video.
    int FreeRecruitCarNum = 0;
    int RvRecruitCarNum = 0;
    float OneStarCarObb = 0, TwoStarCarObb = 0, ThreeStarCarObb = 0, FourStarCarObb = 0, FiveStarCarObb = 0,
          SixStarCarObb = 0;

    // Star index 0 (one star) to 5; any other index gives 0.
    float GetStarObb(int starIndex) const;
    // The chances of one star up to that star: cumulative thresholds.
    float OneStarCarOverlayObb() const { return OneStarCarObb; }
    float TwoStarCarOverlayObb() const { return OneStarCarOverlayObb() + TwoStarCarObb; }
    float ThreeStarCarOverlayObb() const { return TwoStarCarOverlayObb() + ThreeStarCarObb; }
    float FourStarCarOverlayObb() const { return ThreeStarCarOverlayObb() + FourStarCarObb; }
    float FiveStarCarOverlayObb() const { return FourStarCarOverlayObb() + FiveStarCarObb; }
    float SixStarCarOverlayObb() const { return FiveStarCarOverlayObb() + SixStarCarObb; }
    std::string LevelName() const;
    // True until the level has been shown; a write also clears the buy button's marks.
    bool IsFirstDisplay() const;
    void SetIsFirstDisplay(int value) const;
};
