#pragma once
// A developer's look at crowds: three rings of copies of one figure round the component, and a camera root that
// glides to the middle.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

struct MitrixHolder {
    int Order = 0;
    int Num = 0;
    std::vector<engine::Ref<engine::Object>> RoleList;
    float Distance = 0;
};

class RoleRoot : public engine::Component {
public:
    int CurQue = -1;
    // The template each copy is made from.
    std::string RolePrefab;
    MitrixHolder Mixtrix_0, Mixtrix_1, Mixtrix_2;
    engine::Ref<engine::Object> CamRoot;
    float LerpSpeed = 5;

    void ChangeQueue(int queue) { CurQue = queue; }
    void LateUpdate() override;

protected:
    void OnStart() override;

private:
    void MakeRing(MitrixHolder& ring);
};
