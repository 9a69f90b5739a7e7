#pragma once
// An entry of the automatic popup queue: which template to open, how urgent it is, and the data the opened popup
// reads from it.

#include <string>
#include <utility>

namespace VukFramework {

class VukPopQue {
public:
    VukPopQue(std::string prefab, int order) : Prefab(std::move(prefab)), Order(order) {}

    // Resource path of the popup template.
    std::string Prefab;
    // Higher values are shown first.
    int Order = 0;
    // Fields for the popup, separated by "|".
    std::string Info;
    // Shown even while another popup is open.
    bool IgnorePop = false;
};

} // namespace VukFramework
