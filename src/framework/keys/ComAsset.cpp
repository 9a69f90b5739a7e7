/*
 * Derives a currency's localized name and its icon path from Id and IconName by fixed prefixes,
 * looking the name up anew at each call.
 */
#include "framework/keys/ComAsset.h"

#include "framework/localization/GameLocalization.h"

namespace VukFramework {

std::string ComAsset::Name() const
{
    return GameLocalization::Get("txt_name_asset_id_" + Id);
}

std::string ComAsset::GetAssetIcon(const std::string& postfix) const
{
    std::string path = "Icons/" + IconName;
    if (!postfix.empty())
        path += "_" + postfix;
    return path;
}

} // namespace VukFramework
