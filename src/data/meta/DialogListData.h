#pragma once
// One challenge dialog: its lines by id, in sheet order.

#include "data/meta/DialogData.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>

class DialogListData {
public:
    std::string id;
    std::string name;
    tsl::ordered_map<std::string, std::shared_ptr<DialogData>> dialogDatas;
};
