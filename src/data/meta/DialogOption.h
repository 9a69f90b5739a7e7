#pragma once
// One answer a dialog line offers: its text and the line it leads to.

#include <string>

class DialogOption {
public:
    std::string type;
    std::string contentId;
};
