// The ranking's six slots: the player among five rivals made up from the player's own lifelong cash.

#include "data/GameData.h"
#include "data/meta/RankingData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::SavedKey;

namespace {

// One saved value per slot. The default of 0 is how GetRankingData tells that no board has been
// stored.
const SavedKey<float> RankingValue{"Ranking_{0}", 0.0f};
const SavedKey<std::string> RankingName{"RankingName_{0}"};
constexpr int Slots = 6;
constexpr int Surnames = 20, GivenNames = 50;
// Limits the redraws for one slot. If all eight draws hit taken names, the last one is kept, so
// the loop always ends.
constexpr int NameDraws = 8;

} // namespace

// Returns the six stored values and draws a board first when slot 0 is still 0.
std::vector<float> GameData::GetRankingData()
{
    if (RankingValue(0).Get() == 0)
        SetRankingData();
    std::vector<float> values;
    values.reserve(Slots);
    for (int s = 0; s < Slots; ++s)
        values.push_back(RankingValue(s).Get());
    return values;
}

void GameData::SetRankingData()
{
    // The board's draws leave the game's own sequence where it was.
    const engine::Random::Aside aside("ranking");
    auto row = AllRankingData.find(NowRankingLevel.Get());
    if (row == AllRankingData.end()) {
        // A level beyond the table reads as its last row; with no table the rivals equal the player.
        engine::log::Warn("ranking level {} has no row", NowRankingLevel.Get());
        row = AllRankingData.empty() ? row : std::prev(AllRankingData.end());
    }
    const float ratio = row != AllRankingData.end() ? row->second->maxValue : 1.0f;
    float factors[Slots] = {1, 0, 0, 0, 0, 0};
    // The factors fall in steps of about 0.2: k = 0 gives roughly 0.77 to 0.83 and k = 3 roughly
    // 0.17 to 0.23. Index 0 stays at 1.
    for (int k = 0; k < 4; ++k)
        factors[k + 1] = std::clamp(1.0f - 0.2f * float(k) - engine::Random::Float(0.17f, 0.23f), 0.05f, 1.0f);
    const int player = LestRankingTop.Get();
    int j = 0;
    for (int s = 0; s < Slots; ++s) {
        const float total = GetAssetMaxValue(VukFramework::VukKeys::AssetKey_Cash);
        // The player's slot uses no factor, so j advances for rivals only. With cash 1000 and
        // ratio 1.5, factor 1 gives 1500 and factor 0.8 gives 1400.
        RankingValue(s).Set(s == player ? total : (total * ratio - total) * factors[j++] + total);
    }
}

// Stores a ready-made board. Slots beyond the given values keep what they held, and GetRankingData
// reads the first six.
void GameData::SetRankingData(const std::vector<float>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        RankingValue(i).Set(values[i]);
}

// Works like GetRankingData, with an empty name in slot 0 as the sign that names must be drawn.
std::vector<std::string> GameData::GetRankingNameData()
{
    if (RankingName(0).Get().empty())
        SetRankingNameData();
    std::vector<std::string> names;
    names.reserve(Slots);
    for (int s = 0; s < Slots; ++s)
        names.push_back(RankingName(s).Get());
    return names;
}

// Gives the player's slot a localised label and draws a dealer name for the others. The names are
// saved as finished text, so they do not follow a later change of language.
void GameData::SetRankingNameData()
{
    const engine::Random::Aside aside("ranking");
    const int player = LestRankingTop.Get();
    std::vector<std::string> taken;
    for (int s = 0; s < Slots; ++s) {
        if (s == player) {
            RankingName(s).Set(GameLocalization::Get("txt_ranking_you_name"));
            continue;
        }
        // Five different dealers: a name already on the board is drawn again (a few times at most).
        std::string name;
        for (int draw = 0; draw < NameDraws; ++draw) {
            const int surname = engine::Random::Int(1, Surnames);
            const int given = engine::Random::Int(1, GivenNames);
            name = GetCarOwnerName(GameLocalization::Get(engine::Format("txt_identify_surname_{0:D3}", surname)),
                                   GameLocalization::Get(engine::Format("txt_identify_name_{0:D3}", given)));
            if (std::find(taken.begin(), taken.end(), name) == taken.end())
                break;
        }
        taken.push_back(name);
        RankingName(s).Set(name);
    }
}

void GameData::SetRankingNameData(const std::vector<std::string>& names)
{
    for (size_t i = 0; i < names.size(); ++i)
        RankingName(i).Set(names[i]);
}

// The surname is unused in English, so two draws with the same given name count as equal there,
// whatever their surnames.
std::string GameData::GetCarOwnerName(const std::string& surname, const std::string& given)
{
    if (GameLocalization::CurLanguage == VukFramework::GameLanguage::English)
        return given;
    return surname + given;
}
