/*
 * Feeds made-up finger states to the event system and checks which objects hear about them, and in
 * what order. Recording components append their object's name and the event to one shared journal,
 * which the tests compare with the expected sequence. A call to Process stands for one frame, so a
 * press, a move and a release take separate calls, with the finger's state passed on from one to
 * the next.
 */
#include "ui/UiFixture.h"

#include "engine/input/Gestures.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/EmptyGraphic.h"

namespace engine::testing {
namespace {

// Kept outside the components so that entries outlive a destroyed object, and shared so that the
// order between objects shows. SetUp empties it, because it would otherwise carry over from test
// to test.
std::vector<std::string> journal;

class Recorder : public Component,
                 public ui::IPointerDownHandler,
                 public ui::IPointerUpHandler,
                 public ui::IPointerClickHandler {
public:
    void OnPointerDown(const ui::PointerEvent&) override { journal.push_back(Name() + ".down"); }
    void OnPointerUp(const ui::PointerEvent&) override { journal.push_back(Name() + ".up"); }
    void OnPointerClick(const ui::PointerEvent&) override { journal.push_back(Name() + ".click"); }
};

// Begin and end go to the journal, but movement is summed, so the checks do not depend on how many
// frames a drag took.
class DragRecorder : public Component,
                     public ui::IBeginDragHandler,
                     public ui::IDragHandler,
                     public ui::IEndDragHandler {
public:
    void OnBeginDrag(const ui::PointerEvent&) override { journal.push_back(Name() + ".begin"); }
    void OnDrag(const ui::PointerEvent& e) override { travelled += e.delta; }
    void OnEndDrag(const ui::PointerEvent&) override { journal.push_back(Name() + ".end"); }
    glm::vec2 travelled{0};
};

class PointerEventTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        journal.clear();
        canvas = &MakeCanvas();
    }
    // The image gives the button an area of 200 x 100 to be hit, and the recorder on the same
    // object hears the events.
    Recorder& Button(Object& parent, std::string name, glm::vec2 centre)
    {
        auto& image = Picture(parent, std::move(name), centre, {200, 100});
        return image.object().Add<Recorder>();
    }
    ui::Canvas* canvas = nullptr;
    using Journal = std::vector<std::string>;
};

TEST_F(PointerEventTest, ATapClicksTheButtonUnderIt)
{
    Button(canvas->object(), "Ok", {0, 0});
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(journal, (Journal{"Ok.down", "Ok.up", "Ok.click"}));
}

TEST_F(PointerEventTest, PressGoesToTheNearestHandlerUpTheHierarchy)
{
    Recorder& button = Button(canvas->object(), "Buy", {0, 0});
    // The icon lies within the button and has no handlers of its own, so the press it takes has to
    // climb to its parent.
    Picture(button.object(), "Icon", {-50, 0}, {60, 60});
    Tap(ScreenAt({-50, 0}));
    EXPECT_EQ(journal, (Journal{"Buy.down", "Buy.up", "Buy.click"}));
}

TEST_F(PointerEventTest, ReleasingOverAnotherObjectGivesNoClick)
{
    Button(canvas->object(), "A", {-300, 0});
    Button(canvas->object(), "B", {300, 0});
    const Finger down = Down(ScreenAt({-300, 0}));
    ui::EventSystem::Process({down});
    // A spans x from -400 to -200 and B from 200 to 400, so the finger leaves one and ends on the
    // other. The up still goes to A, where the press began, and B hears nothing.
    const Finger f = Moved(down, ScreenAt({300, 0}));
    ui::EventSystem::Process({f});
    ui::EventSystem::Process({Up(f)});
    EXPECT_EQ(journal, (Journal{"A.down", "A.up"}));
}

TEST_F(PointerEventTest, UpReachesThePressedObjectAfterItStopsTakingHits)
{
    Recorder& button = Button(canvas->object(), "Hold", {0, 0});
    const Finger down = Down(ScreenAt({0, 0}));
    ui::EventSystem::Process({down});
    // From here the button can no longer be found under the finger. The release must therefore go
    // to the object remembered from the press, and without a hit there is no click.
    button.object().Get<ui::Image>()->raycastTarget = false;
    ui::EventSystem::Process({Up(down)});
    EXPECT_EQ(journal, (Journal{"Hold.down", "Hold.up"}));
}

TEST_F(PointerEventTest, ADragInAScrollViewCancelsTheClickOfAButtonInside)
{
    auto& view = Box(canvas->object(), "View", {0, 0}, {600, 600});
    view.object().Add<ui::EmptyGraphic>();
    auto& scroller = view.object().Add<DragRecorder>();
    // The row handles presses but not drags, so a drag starting on it goes to the view above.
    Button(view.object(), "Row", {0, 0});

    const float threshold = ui::EventSystem::DragThreshold();
    Finger f = Down(ScreenAt({0, 0}));
    ui::EventSystem::Process({f});
    f = Moved(f, f.position + glm::vec2(0, threshold * 0.5f)); // still a tap
    ui::EventSystem::Process({f});
    EXPECT_EQ(journal, (Journal{"Row.down"}));
    // This takes the finger from half the threshold to two and a half times it, so the drag begins
    // here. The view's begin comes before the row's up, and the release later ends the drag
    // without a click. The first half threshold is not part of the distance travelled.
    f = Moved(f, f.position + glm::vec2(0, threshold * 2));
    ui::EventSystem::Process({f});
    f = Moved(f, f.position + glm::vec2(0, 40));
    ui::EventSystem::Process({f});
    ui::EventSystem::Process({Up(f)});
    EXPECT_EQ(journal, (Journal{"Row.down", "View.begin", "Row.up", "View.end"}));
    // The drag reports movement from the frame it began.
    EXPECT_FLOAT_EQ(scroller.travelled.y, threshold * 2 + 40);
}

TEST_F(PointerEventTest, ALabelInTheWorldLetsGoOfAPressThatDragsTheMap)
{
    Button(canvas->object(), "Bubble", {0, 0});
    // Presses at the centre and moves right in three equal steps, one frame apiece, returning the
    // finger still down. The test marks the press by hand as having started over the world's
    // interface.
    const auto press = [](float travel) {
        Finger f = Down(ScreenAt({0, 0}));
        f.startedOver = Over::WorldInterface;
        ui::EventSystem::Process({f});
        for (int step = 1; step <= 3; ++step) {
            f = Moved(f, ScreenAt({travel * float(step) / 3, 0}));
            ui::EventSystem::Process({f});
        }
        return f;
    };

    // Still, or short of a tap's travel, it is the label's press; past it, the label lets go at once.
    Finger f = press(Gestures::TapTravel * 0.9f);
    EXPECT_EQ(journal, (Journal{"Bubble.down"}));
    ui::EventSystem::Process({Up(f)});
    EXPECT_EQ(journal, (Journal{"Bubble.down", "Bubble.up"})) << "moved past the drag threshold";
    journal.clear();
    // The steps reach 0.5, 1 and 1.5 times the tap travel. The up is in the journal before any
    // release, which shows the label let go while the finger was still down.
    f = press(Gestures::TapTravel * 1.5f);
    EXPECT_EQ(journal, (Journal{"Bubble.down", "Bubble.up"}));
    ui::EventSystem::Process({Up(Moved(f, ScreenAt({0, 0})))});
    EXPECT_EQ(journal, (Journal{"Bubble.down", "Bubble.up"})) << "back over the label, the release clicks nothing";
    journal.clear();
    f = press(0);
    ui::EventSystem::Process({Up(f)});
    EXPECT_EQ(journal, (Journal{"Bubble.down", "Bubble.up", "Bubble.click"}));
}

TEST_F(PointerEventTest, ANonInteractableGroupBlocksWithoutTellingAnyone)
{
    Button(canvas->object(), "Under", {0, 0});
    auto& cover = Box(canvas->object(), "Cover", {0, 0}, {400, 400});
    // The cover is made after the button beneath and lies over it. Its group takes the hit, so the
    // tap reaches neither the locked button inside nor the one under it.
    cover.object().Add<ui::CanvasGroup>().interactable = false;
    Button(cover.object(), "Locked", {0, 0});
    Tap(ScreenAt({0, 0}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ui::EventSystem::InterfaceAt(ScreenAt({0, 0})), Over::ScreenInterface);
    // At x = 500 the point is clear of the cover, which ends at 200, so nothing is reported there.
    EXPECT_EQ(ui::EventSystem::InterfaceAt(ScreenAt({500, 0})), Over::Nothing);
}

TEST_F(PointerEventTest, DisablingTheEventSystemEndsPressesWithoutClicks)
{
    Button(canvas->object(), "Ok", {0, 0});
    const Finger down = Down(ScreenAt({0, 0}));
    ui::EventSystem::Process({down});
    // The held press gets its up, exactly once, but no click. While the system is off, the late
    // release and a whole new tap add nothing, and hit queries find nothing.
    ui::EventSystem::SetEnabled(false);
    ui::EventSystem::Process({Up(down)});
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(journal, (Journal{"Ok.down", "Ok.up"}));
    EXPECT_EQ(ui::EventSystem::InterfaceAt(ScreenAt({0, 0})), Over::Nothing);
    // The switch is static and so shared with other tests; it has to be back on before this one
    // ends.
    ui::EventSystem::SetEnabled(true);
    Tap(ScreenAt({0, 0}));
    EXPECT_EQ(journal.back(), "Ok.click");
}

TEST_F(PointerEventTest, AHandlerMayDestroyItsObject)
{
    Recorder& button = Button(canvas->object(), "Close", {0, 0});
    Object* target = &button.object();
    const Finger down = Down(ScreenAt({0, 0}));
    ui::EventSystem::Process({down});
    // The object goes away between press and release, so the event system must not reach for the
    // pressed object again. Both button and target dangle from here on, and the test checks the
    // journal alone.
    target->DestroyNow();
    ui::EventSystem::Process({Up(down)});
    EXPECT_EQ(journal, (Journal{"Close.down"}));
}

} // namespace
} // namespace engine::testing
