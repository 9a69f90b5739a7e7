#pragma once
// A drawing context and the car models' tables for tests of the 3D car: every model of the content table has its
// configuration row, and a test makes car records with the parts and problems it names.

#include "engine/render/GlContext.h"

#include "content/Content.h"
#include "content/cars/CarModels.h"

#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/car/PartData.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"

#include <memory>
#include <string>
#include <vector>

class CarFixture : public engine::testing::GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        static bool registered = false;
        if (!registered)
            content::RegisterAll();
        registered = true;
        GameData::Reset();
        engine::Random::Seed(7);
        auto& models = GameData::Instance().AllCarConfigDic;
        for (const content::cars::CarModel& m : content::cars::CarModels()) {
            auto c = std::make_shared<CarConfig>();
            c->Id = std::to_string(m.id);
            c->CarStar = m.star;
            c->CarType = m.electric ? 1 : 0;
            c->MetalTex = "";
            models[c->Id] = c;
        }
        // The odd parts of the part problems.
        for (const char* id : {"10007", "10009", "10010", "10012"})
            GameData::Instance().PartDataAllDic[id] = Part(PartType::Cover, id);
        for (const char* id : {"20006", "20001", "20011", "20012"})
            GameData::Instance().PartDataAllDic[id] = Part(PartType::Empennage, id);
    }

    void TearDown() override
    {
        GameData::Reset();
        GlTest::TearDown();
    }

    static std::shared_ptr<PartData> Part(PartType type, const std::string& id, int order = 1, int star = 1,
                                          const std::string& icon = "")
    {
        auto p = std::make_shared<PartData>();
        p->Type = type;
        p->Group = int(type);
        p->Id = id;
        p->Order = order;
        p->Star = star;
        p->Icon = icon;
        return p;
    }

    // A car of the model in red, on its standard parts, with the problems given (their places drawn as the game
    // draws them, unless the test sets Index itself).
    static std::shared_ptr<CarData> Record(int id, const std::vector<OpeType>& problems = {})
    {
        static int unique = 0;
        auto car = std::make_shared<CarData>();
        car->Id = std::to_string(id);
        car->UniqueIndex = ++unique;
        car->CurPartDic["3"] = Part(PartType::Color, "30001", 2, 1, "C8102E");
        car->CurPartDic["5"] = Part(PartType::Suspension, "50000");
        car->CurPartDic["6"] = Part(PartType::WheelHub, "60003", 3);
        car->CurPartDic["7"] = Part(PartType::Engine, "70001");
        car->CurPartDic["9"] = Part(PartType::ExhaustPipe, "90000");
        for (OpeType t : problems) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = t;
            ope->InitIndex(car->Id);
            car->AllOpeList.push_back(ope);
        }
        return car;
    }

    // Steps frames until the car is built (its problems appear one a frame; at most ten seconds of game time).
    static bool Built(GameSideCarItem* item)
    {
        for (int k = 0; k < 600 && item && item->CarHandler && !item->CarHandler->m_Inited; ++k)
            Frame();
        return item && item->CarHandler && item->CarHandler->m_Inited;
    }
};
