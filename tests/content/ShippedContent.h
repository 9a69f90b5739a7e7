#pragma once
// A fresh game over the shipped sheets, with every template and picture of the content registered once per test
// program: for the tests that walk everything the game ships.

#include "../framework/data/DataFixture.h"
#include "content/Content.h"
#include "engine/ui/graphics/Sprite.h"

class ShippedContent : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        GameData::Instance().InitGame();
        static bool registered = false;
        if (!registered) {
            content::RegisterAll();
            engine::ui::Sprite::RegisterPictures();
            registered = true;
        }
    }
};
