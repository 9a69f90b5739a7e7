#pragma once
// One challenge level: its car, its dialog, how it opens and the rental car it awards.

#include "framework/SceneId.h"

#include <string>

class ChallengeLevelData {
public:
    std::string levelId;
    std::string levelCarId;
    // The challenge car's paint part.
    std::string levelCarColorId;
    std::string DialogId;
    std::string DialogRoleSprId;
    std::string DialogRoleImageId;
    VukFramework::SceneId sceneId = VukFramework::SceneId::Init;
    // The award rental car: model id and ace index.
    std::string levelAwardCarID;
    std::string levelAwardCarSpecialID;
    // "车行等级" (dealer level) or "图鉴等级" (handbook level of the challenge car); any other text never opens.
    std::string lockType;
    int lockValue = 0;
    std::string endCondition;

    // TRUE when the level is OPEN to play; the name reads the other way round.
    bool IsLock() const;
    std::string LockTip() const;
    std::string AwardCarId() const { return levelAwardCarID + "_" + levelAwardCarSpecialID; }
    // TRUE while the award car is NOT yet owned, that is while the award can still be won.
    bool AwardGet() const;
    std::string AwardCarName() const;
    std::string CarBgSprite() const { return "_Challenge/" + levelAwardCarID; }
    std::string levelName() const;
    std::string DialogRoleId() const;

    static constexpr const char* LockByDealerLevel = "车行等级";
    static constexpr const char* LockByHandbookLevel = "图鉴等级";
};
