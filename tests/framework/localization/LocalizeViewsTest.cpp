/*
 * Checks the components that put localized text on labels and hide objects by language. Each test
 * registers a template, instantiates it and looks at the resulting object, so the language state
 * has to be ready before Instantiate. World and GameLocalization are static, which is why the
 * fixture resets them on both sides of a test.
 */
#include "framework/localization/GameLocalizeViews.h"

#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/GameLocalization.h"

#include <gtest/gtest.h>
#include <set>

namespace VukFramework {
namespace {

using engine::Object;

class LocalizeViews : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        GameLocalization::Reset();
        GameLocalization::Set("language_en", std::string("tip_a=First\ntip_b=Second\ntip_c=Third\ntitle=Garage\n"));
        // Marks loading as done, so that lookups use the texts set above rather than load a
        // language file.
        GameLocalization::Inited = true;
    }
    void TearDown() override
    {
        engine::World::Reset();
        GameLocalization::Reset();
    }
};

TEST_F(LocalizeViews, ALabelTakesItsTextAndSuffixesPickAmongTheirKeys)
{
    engine::Resources::RegisterTemplate("_Test/Tip", [](Object& root) {
        root.Add<engine::ui::RectTransform>();
        root.Add<engine::ui::Text>();
        auto& view = root.Add<GameUILocalizeView>();
        view.key = "tip_";
        view.PosStrs = {"a", "b", "c"};
    });
    // The suffix is picked anew per instance. If the three are equally likely, 40 draws miss one
    // of them less than once in a million runs.
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        Object* tip = engine::Resources::Instantiate("_Test/Tip");
        seen.insert(tip->Get<engine::ui::Text>()->GetText());
        tip->DestroyNow();
    }
    EXPECT_EQ(seen, (std::set<std::string>{"First", "Second", "Third"}));
}

TEST_F(LocalizeViews, AnEmptyKeyTakesTheLabelsOwnTextAsItsKey)
{
    engine::Resources::RegisterTemplate("_Test/Title", [](Object& root) {
        root.Add<engine::ui::RectTransform>();
        root.Add<engine::ui::Text>().SetText("title");
        root.Add<GameUILocalizeView>();
    });
    Object* title = engine::Resources::Instantiate("_Test/Title");
    EXPECT_EQ(title->Get<engine::ui::Text>()->GetText(), "Garage");
    // The label's original text is kept as the key, since the label itself now shows the
    // translation.
    EXPECT_EQ(title->Get<GameUILocalizeView>()->key, "title");
}

TEST_F(LocalizeViews, ObjectsShowOnlyInTheirLanguages)
{
    GameLocalization::CurLanguage = GameLanguage::ChineseSimplified;
    engine::Resources::RegisterTemplate(
        "_Test/Banner", [](Object& root) { root.Add<GameActiveByLocalization>().LangList = {GameLanguage::English}; });
    Object* banner = engine::Resources::Instantiate("_Test/Banner");
    // The text views above are read straight after Instantiate; here a frame runs before the
    // active flag is checked.
    engine::World::Step(1.0f / 60);
    EXPECT_FALSE(banner->ActiveSelf());
}

} // namespace
} // namespace VukFramework
