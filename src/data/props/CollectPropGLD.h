#pragma once
// One collection set: complete when every piece is held, and once activated a chance-based bonus. Its state and
// the times its bonus was granted live in the save store.

#include <string>
#include <vector>

class CollectPropGLD {
public:
    int PropId = 0;
    std::string ModelName;
    // The chance 0..1 of the set's bonus.
    float Attribute = 0;
    // The prop ids of the pieces.
    std::vector<int> CollectIdList;

    // 0 incomplete, 1 complete and not yet activated, 2 activated.
    int State() const;
    void SetState(int state) const;
    int TakeNum() const;
    void SetTakeNum(int count) const;

    // From 0, becomes 1 once every piece is held; a later state stays.
    bool CheckState() const;
    // Only when activated: the first grant always, later ones with chance Attribute; each grant is counted.
    bool CanTake() const;

    std::string GetPropName() const;
    std::string GetPropDes() const;
    std::string GetPropSimpleDes() const;
    std::string GetPropAttribute() const;
    std::string GetIconPath() const { return "PropIcons/ico_" + ModelName; }
};
