#pragma once

namespace VukFramework {

// The map's feature buttons. The numbers are compared and the member names form the buttons' save keys
// ("SpeBtnDailyNum_DailyCash"), so both are fixed.
enum class SpecialBtnId {
    None = 0,
    DailyBouns = 10,
    DailyCash = 20,
    Achievement = 701,
    Task = 702,
    Store = 703,
    Ranking = 705,
    Invest = 706,
    Auction = 707,
    Challenge = 708,
    NoAd = 709,
    Setting = 801,
    RandomEvent = 802,
    Handbook = 803,
    Refit = 804,
    SpeedUp = 805,
    Expand = 806,
    Handbook1 = 807,
    Dialogue = 901,
    Manager = 902,
    BuyCars = 903,
    Extension = 904,
    Team = 905,
    BuyCarsCooling = 906,
    CollectProp = 907,
};

// The member name, as the save keys spell it; "None" for a number that is no member.
const char* SpecialBtnName(SpecialBtnId id);

} // namespace VukFramework
