#pragma once
// One line of a challenge dialog.

#include "data/meta/DialogOption.h"
#include "data/meta/DialogType.h"

#include <string>
#include <vector>

class DialogData {
public:
    std::string id;
    DialogType type = DialogType::ShowText;
    std::string roleName;
    std::string roleIconName;
    std::string dialogContent;
    // The list the line belongs to.
    std::string dialogGroup;
    std::vector<DialogOption> dialogOptions;
};
