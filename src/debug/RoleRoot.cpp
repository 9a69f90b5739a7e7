/*
 * Start builds the rings of figures once; each late update then moves the camera root part of the
 * remaining way to this component.
 */
#include "debug/RoleRoot.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"

#include <algorithm>

using namespace engine;

void RoleRoot::OnStart()
{
    for (MitrixHolder* ring : {&Mixtrix_0, &Mixtrix_1, &Mixtrix_2})
        MakeRing(*ring);
    CurQue = 0;
}

void RoleRoot::MakeRing(MitrixHolder& ring)
{
    for (int i = 0; i < ring.Num; ++i) {
        Object* role = Resources::Instantiate(RolePrefab, &object());
        if (!role)
            return;
        Transform& t = role->transform();
        t.SetLocalPosition(glm::vec3(0));
        // With Num 4 the figures turn 0, 90, 180 and 270 degrees, then step out by Distance along
        // their own z axis.
        t.SetLocalEuler({0, 360.0f / float(ring.Num) * float(i), 0});
        t.SetLocalPosition(t.LocalRotation() * glm::vec3(0, 0, ring.Distance));
        ring.RoleList.emplace_back(role);
    }
}

void RoleRoot::LateUpdate()
{
    if (!CamRoot)
        return;
    Transform& cam = CamRoot->transform();
    // The clamp stops a long frame from overshooting: at speed 5, 0.2 seconds already covers the
    // whole way.
    const float t = std::clamp(Time::Delta() * LerpSpeed, 0.0f, 1.0f);
    cam.SetPosition(cam.Position() + (transform().Position() - cam.Position()) * t);
}
