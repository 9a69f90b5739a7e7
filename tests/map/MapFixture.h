#pragma once
// A fresh game with the shipped sheets and a bare world: areas are made by hand on plain objects, with only the
// bays and slots a test asks for.

#include "../framework/data/DataFixture.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/slots/GameParkingSlot.h"

class MapFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        GameData::Instance().InitGame();
        MapHooks::Reset();
        GameBdArea::isClick = true;
    }
    void TearDown() override
    {
        engine::World::Reset();
        MapHooks::Reset();
        DataFixture::TearDown();
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            engine::World::Step(1.0f / 60);
            engine::World::EndFrame();
        }
    }
    static std::shared_ptr<BdArea> Record(const std::string& id) { return GameData::Instance().AllBdAreaDic.at(id); }

    // An area of kind T bound to its record, with `bays` open bays of no item and, when asked, a service slot.
    template <class T>
    T& MakeArea(const std::string& id, AreaType type, int bays = 0, bool serviceSlot = false, int areaIndex = 0)
    {
        engine::Object& o = engine::Object::Create("Area_" + id);
        auto& area = o.Add<T>();
        area.Type = type;
        area.AreaId = id;
        area.AreaIndex = areaIndex;
        for (int i = 0; i < bays; ++i) {
            auto& bay = engine::Object::Create("Bay_" + std::to_string(i), &o).Add<GameParkingSlot>();
            bay.NoBdInfo = true;
            bay.SelfSlot.Order = i;
            area.ParkingSlots.emplace_back(&bay);
        }
        if (serviceSlot) {
            auto& slot = engine::Object::Create("ServiceSlot", &o).Add<GameParkingSlot>();
            slot.NoBdInfo = true;
            area.ServerSlot = &slot;
        }
        return area;
    }
};
