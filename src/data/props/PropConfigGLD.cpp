/*
 * Builds text keys from PropId, so GetPropName shows the localized text for the id and not the
 * PropName field.
 */
#include "data/props/PropConfigGLD.h"

#include "framework/localization/GameLocalization.h"

using VukFramework::GameLocalization;

std::string PropConfigGLD::GetPropName() const
{
    return GameLocalization::Get("txt_prop_name_" + std::to_string(PropId));
}

std::string PropConfigGLD::GetPropDes(int index) const
{
    const char* prefix = index == 1 ? "txt_prop_des_" : index == 2 ? "txt_prop_des2_" : "txt_prop_des3_";
    return GameLocalization::Get(prefix + std::to_string(PropId));
}
