// The reveal of a draw shows its cards on a stage of its own: the map's cameras rest while it stands and draw again
// once the cards fly off, or whenever the reveal goes before that; the large card names its employee.

#include "PopupFixture.h"
#include "content/gacha/GachaContent.h"
#include "content/kit/Kit.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "progression/gacha/GameGachaGetPopup.h"

namespace {

class RevealStageTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        GameData::Instance().InitGame();
        RegisterOnce<content::kit::Register, content::gacha::RegisterPopups>();
        map = &engine::Object::Create("MapCamera").Add<engine::Camera>();
    }

    GameGachaGetPopup& Reveal(const std::vector<std::string>& ids)
    {
        auto* popup =
            VukFramework::VukDialogManager::Instance->CreatePopup<GameGachaGetPopup>(GameGachaGetPopup::TemplatePath);
        EXPECT_TRUE(popup);
        popup->SetLvOrId(ids);
        Wait(0.3f);
        return *popup;
    }

    engine::Camera* map = nullptr;
};

TEST_F(RevealStageTest, TheMapRestsUnderTheStageAndDrawsAgainAsTheCardsFlyOff)
{
    GameGachaGetPopup& popup = Reveal(std::vector<std::string>(10, "10001"));
    EXPECT_FALSE(map->Enabled());
    ASSERT_TRUE(popup.StageBack);
    EXPECT_TRUE(popup.StageBack->ActiveInHierarchy());
    Wait(5);
    ASSERT_TRUE(popup.Revealed());
    EXPECT_FALSE(map->Enabled());
    Tap("EndGet");
    Wait(0.2f);
    EXPECT_TRUE(map->Enabled());
    EXPECT_FALSE(popup.StageBack->ActiveInHierarchy());
    Wait(3);
    EXPECT_TRUE(map->Enabled());
}

TEST_F(RevealStageTest, ARevealGoneBeforeItsEndGivesTheMapBack)
{
    GameGachaGetPopup& popup = Reveal({"10001", "10004"});
    EXPECT_FALSE(map->Enabled());
    popup.object().Destroy();
    Wait(0.2f);
    EXPECT_TRUE(map->Enabled());
}

TEST_F(RevealStageTest, TheLargeCardNamesItsEmployee)
{
    GameGachaGetPopup& popup = Reveal({"10004"});
    Wait(2);
    ASSERT_TRUE(popup.item && popup.item->nameText);
    EXPECT_EQ(popup.item->nameText->GetText(), GameData::Instance().AllSpecialEmployeeDic.at("10004")->GetName());
}

} // namespace
