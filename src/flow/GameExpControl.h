#pragma once
// The dealership level and its experience. The float currency "Level" holds the level as its integer part and the
// progress through it as its fraction; AddExp walks whole levels through the level table, keeps the rest as a
// fraction and announces the change. The heads-up level widget (GameExpWidget, GameExpControl::Instance) listens to
// that announcement.

#include "engine/core/Event.h"

#include <string>

class CarDealerLever;
class GameExpWidget;

class GameExpControl {
public:
    static constexpr const char* LevelKey = "Level";
    // The heads-up level widget last started; reward icons fly to its RichLevelTxt.
    static inline GameExpWidget* Instance = nullptr;

    // Raised by AddExp with ("Level", the value before the change).
    static inline engine::Event<std::string, float> UpdateCurExpLevelAc;
    // Raised by the level-reward popup when it is destroyed, after paying: (last level, current level).
    static inline engine::Event<int, int> LevelUpgradeAc;

    // The row of a level; 0 is the current level, repaired to 1 first when the save holds none. A level without a
    // row gives the top row.
    static const CarDealerLever& GetLevelGld(int level);
    // Progress through the current level, 0..1.
    static float CurExpRatio();
    static int CurLevel();
    static void AddExp(float amount);
    // Queues the level-reward popup for a rise from `oldLevel` to `newLevel`. While an earlier rise's entry still
    // waits, that entry is widened to cover this rise too, so that no level goes unpaid.
    static void QueueLevelReward(int oldLevel, int newLevel);
    static constexpr const char* LevelRewardPopup = "_Popup/GameLevelRewardPopup";

    // "{0}/{1}": the experience made in a level of `nextExp` at `ratio`, as a whole number. The small bias keeps a
    // ratio stored a hair below an exact step (0.1 read back as 0.0999999) from showing one less.
    static std::string ProgressText(float ratio, int nextExp);
    static int ShownExp(float ratio, int nextExp);
    // The level's fraction clamped to 0..1 against a row.
    static float RatioAgainst(float level, const CarDealerLever& row);
};
