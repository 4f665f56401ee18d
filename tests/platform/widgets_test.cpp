/*
 * Checks the user interface from pointer input down to layout. Small scenes are built from XML for
 * picking, messages and placement, while the ui_gallery scene serves for whole widgets. Most input
 * goes through the text requests of ControlChannel, which finds a target by path or by its text,
 * and refuses one that is covered or not shown. Results are read from the widgets, from the
 * gallery's Status label or from the shared list of heard messages.
 */
#include "platform/control/control_channel.h"
#include "platform/core/json.h"
#include "platform/render/camera.h"
#include "platform/scene/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/placement.h"
#include "platform/ui/recycling_grid.h"
#include "platform/ui/screen_items.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/table.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_camera.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

// Probes and the press listener write to this one list, so it also shows the order between them.
static std::vector<std::string> heard;

class PointerProbe : public Component {
    void Hear(std::string_view what) { heard.push_back(Format("{0} {1}", Name(), what)); }
    void OnPress(bool pressed) { Hear(pressed ? "press" : "release"); }
    void OnClick() { Hear("click"); }
    void OnDragStart() { Hear("drag"); }
    void OnDragOver() { Hear("over"); }
    void OnDragOut() { Hear("out"); }

    // The methods are private and reached by name through this table; one left out here would hear
    // nothing.
    HANDLERS(OnPress, OnClick, OnDragStart, OnDragOver, OnDragOut);
};
REGISTER_COMPONENT(PointerProbe);

namespace {

class Widgets : public EngineTest {
protected:
    // The list outlives the fixture, so messages from the test before are dropped here.
    explicit Widgets(AppOptions options = {}) : EngineTest(std::move(options)) { heard.clear(); }

    static void Show(std::string_view content) {
        Build(Format(R"(<object name="Root"><UiRoot camera="Camera"/><Panel/>
                          <object name="Camera"><Camera/><UiCamera/></object>{0}</object>)",
                     content));
        // Content goes in beside the camera and under the root panel; the step lets the new
        // objects take their places before a test touches them.
        Step();
    }
    // Callers write the request without its outer braces, which are added here because Format
    // would read them as its own.
    static std::string Ask(std::string_view request) {
        return ControlChannel::Answer("{" + std::string(request) + "}");
    }
    static void Do(std::string_view request) { EXPECT_EQ(Ask(request), R"({"ok":true})") << request; }
    static void Do(std::string_view verb, std::string_view path) {
        Do(Format(R"("do":"{0}","path":"{1}")", verb, path));
    }
    // Includes inactive objects, so a test can reach things that are switched off.
    static Ref<SceneObject> Find(std::string_view path) { return Scenes::Find(path, Search::WithInactive); }
    template <class T>
    static Ref<T> Get(std::string_view path) {
        return Find(path)->GetComponent<T>();
    }
    // Asks at the middle of a 1280 by 720 screen, where objects without a position lie. It needs a
    // hit; the empty case is tested with HitTest itself.
    static std::string Frontmost() { return UiCamera::HitTest({640, 360}).collider->Name(); }
    // Rounded so that positions can be compared exactly.
    static Vector2 At(std::string_view path) { return glm::round(Vector2(Find(path)->LocalPosition())); }
};

class Gallery : public Widgets {
protected:
    explicit Gallery(AppOptions options = {}) : Widgets(std::move(options)) {
        EXPECT_TRUE(Scenes::LoadNow("ui_gallery"));
        Step(2);
    }
    static std::string Status() { return Get<Label>("Status")->Text(); }
    static void Strike(std::string_view key) { Do(Format(R"("do":"key","name":"{0}")", key)); }
    static void Type(std::string_view text) { Do(Format(R"("do":"type","text":"{0}")", text)); }
};

TEST_F(Widgets, TheShortestTapIsHeldForAFrameWhereItLanded) {
    Input::FeedPointerMove({10, 20});
    Input::FeedPointerButton(true);
    Input::FeedPointerButton(false);
    Input::FeedPointerMove({500, 500});
    // Press, release and a move all arrive before one step. The press is shown for a whole frame
    // at the place where it landed, and the release waits for the next frame, so code that polls
    // once a frame cannot miss the tap.
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    Step();
    EXPECT_FALSE(Input::PointerReleased());
}

TEST_F(Widgets, TouchFollowsPanelDepthThenWidgetDepthThenTheTree) {
    Show(R"(<object name="Popup"><Panel depth="2"/><Widget size="99"/><Collider/>
              <object name="Inner"><Panel/><Widget size="99"/><Collider/></object></object>
            <object name="Faded"><Panel depth="9" alpha="0"/><Widget size="99"/><Collider/></object>
            <object name="Clipped"><Panel depth="9" clipSize="10" clipCenter="40 0"/><Widget size="99"/><Collider/></object>
            <object name="Deep"><Widget depth="50"/><object name="Child"><Widget size="99"/><Collider/></object></object>
            <object name="Early"><Widget size="99"/><Collider/></object>
            <object name="Late"><Widget size="99"/><Collider/></object>)");
    // Each winner is switched off to uncover the next. Panel depth comes first, so Popup at 2
    // beats Child, though Child takes a widget depth of 50 from its parent. Equal depths go to the
    // later in the tree. Faded is fully transparent and Clipped shows just x from 35 to 45, so
    // neither turns up in spite of depth 9.
    for (const char* expected : {"Inner", "Popup", "Child", "Late", "Early"}) {
        EXPECT_EQ(Frontmost(), expected);
        Get<Collider>(expected)->SetEnabled(false);
    }
    EXPECT_FALSE(UiCamera::HitTest({640, 360}));
}

TEST_F(Widgets, RaysTakeTheNearestAndTheEventMaskFiltersTouch) {
    Show(R"(<object name="Thick" layer="Tutorial"><Collider size="50 50 1"/></object>
            <object name="Flat"><Collider size="50 50 0"/></object>)");
    // Both are centred on the same spot, but Thick reaches half a unit closer to the camera.
    EXPECT_EQ(Collider::Raycast(*Get<Camera>("Camera"), {640, 360}).collider->Name(), "Thick");
    EXPECT_EQ(Frontmost(), "Flat");
    // Flat is on another layer, so the narrowed mask leaves Thick alone.
    Get<UiCamera>("Camera")->eventMask = Layers::Mask("Tutorial");
    EXPECT_EQ(Frontmost(), "Thick");

    Build(R"(<object name="Cell" at="10 0 0" rotate="0 45 0" scale="2"><Collider size="1 1 1"/></object>)");
    // Scaled by 2 and turned by 45 degrees, the box shows the ray an edge √2 in front of its
    // centre: 5 - 1.414 = 3.586. A reach of 3 falls short of that, and a ray that starts behind
    // the box and points away misses it.
    EXPECT_NEAR(Collider::Raycast({{10, 0, -5}, kForward}).distance, 5 - std::sqrt(2.f), 1e-4);
    EXPECT_FALSE(Collider::Raycast({{10, 0, -5}, kForward}, 3));
    EXPECT_FALSE(Collider::Raycast({{10, 0, 5}, kForward}));
}

TEST_F(Widgets, PointerMessagesComeInOrderAndAReleaseIsNeverLost) {
    Show(R"(<object name="A" at="-200 0"><Collider size="100"/><PointerProbe/></object>
            <object name="B" at="200 0"><Collider size="100"/><PointerProbe/></object>)");
    UiCamera::SetPressListener([](Ref<SceneObject>, bool pressed) { heard.push_back(pressed ? "down" : "up"); });
    Do("tap", "A");
    // The listener hears of a press or release before the object does, and the click comes last.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "A press", "up", "A release", "A click"));

    Do("press", "A");
    // With its collider off, A can no longer be hit, yet it took the press and must get the
    // release. No click follows, because the pointer ended up elsewhere.
    Get<Collider>("A")->SetEnabled(false);
    Do("release", "B");
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("down", "A press", "A drag", "A out", "B over", "B out", "up", "A release"));

    Do("press", "B");
    // The pressed object is gone before the release: the listener still hears "up", and no message
    // goes to the dead object.
    Find("B")->Destroy();
    Step();
    Do(R"("do":"release")");
    EXPECT_THAT(heard, ElementsAre("down", "B press", "up"));
}

TEST_F(Widgets, PlacementsFollowPanelsAndWidgetsAsTheyAreAddedSwitchedAndRemoved) {
    Show(R"(<object name="Box"><object name="Inner"/></object>)");
    const Ref<SceneObject> box = Find("Root/Box"), inner = Find("Root/Box/Inner");
    const auto placed = [&] {
        // Asked anew on each call, so a stale cached placement would show up as a wrong tuple.
        const Placement placement = Placement::Of(*inner);
        return std::tuple(placement.alpha, placement.panelDepth, placement.depth);
    };
    const auto label = box->AddComponent<Label>();
    label->SetAlpha(0.5f);
    label->SetDepth(3);
    EXPECT_EQ(placed(), std::tuple(0.5f, 0, 3));
    const auto panel = box->AddComponent<Panel>();
    panel->alpha = 0.5f;
    panel->depth = 2;
    // Alphas multiply along the way up, 0.5 * 0.5 = 0.25, while panel depth and widget depth are
    // kept apart.
    EXPECT_EQ(placed(), std::tuple(0.25f, 2, 3));
    label->SetEnabled(false);
    // A disabled label gives neither its alpha nor its depth.
    EXPECT_EQ(placed(), std::tuple(0.5f, 2, 0));
    label->SetEnabled(true);
    panel->DestroyComponent();
    EXPECT_EQ(placed(), std::tuple(0.25f, 2, 3)) << "it stays until the frame's end";
    Step();
    EXPECT_EQ(placed(), std::tuple(0.5f, 0, 3));
    EXPECT_EQ(EnabledComponent<Label>(*box), label.Get());
}

TEST_F(Widgets, ALabelKeepsOnlyWhatItsBoxCouldShowAndCutsBetweenLetters) {
    Show(R"(<object name="Name"><Label size="480 60" fontSize="48" maxLines="1"/></object>
            <object name="Whole"><Label size="480 60" fontSize="48" maxLines="1"/></object>
            <object name="Free"><Label/></object>)");
    const Ref<Label> name = Get<Label>("Root/Name"), whole = Get<Label>("Root/Whole"), free = Get<Label>("Root/Free");
    std::string narrow;
    // Narrow letters fit in greatest number, and the tags add bytes that must not count as
    // letters: 50,000 rounds give 200,000 letters, as many as the wide case.
    for (int i = 0; i < 50'000; ++i) narrow += "il.[ff0000]|[-]";
    const struct {
        std::string text;
        const char* what;
    } cases[] = {{std::string(200'000, 'W'), "wide"}, {narrow, "narrow, with markup"}};
    // name goes through SetText, which may drop what cannot fit, while whole has its field written
    // directly and keeps the full string. Equal sizes and glyphs then show that the trimming
    // cannot be seen.
    for (const auto& [text, what] : cases) {
        name->SetText(text);
        EXPECT_LE(TextLayout::StripMarkup(name->Text()).size(), name->MostLetters()) << what;
        EXPECT_LT(name->MostLetters(), 2000u) << what;
        // What it shows is what the whole text would show.
        whole->text = text;
        EXPECT_TRUE(whole->Layout().IsCut() && name->Layout().IsCut()) << what;
        EXPECT_EQ(name->Layout().Size(), whole->Layout().Size()) << what;
        const auto letters = [](const Label& label) {
            std::u32string glyphs;
            for (const auto& letter : label.Layout().Letters(label.Layout().Lines().front())) glyphs += letter.glyph;
            return glyphs;
        };
        EXPECT_EQ(letters(*name), letters(*whole)) << what;
    }

    std::string korean;
    for (int i = 0; i < 100'000; ++i) korean += "가";
    free->SetText(korean);
    // Without a box the fixed limit applies. It counts letters, so the size in bytes is three
    // times as large and no letter is split.
    EXPECT_EQ(free->Text().size(), Label::kMostLetters * 3) << "a whole letter is three bytes";
    name->SetText("Sable");
    EXPECT_EQ(name->Text(), "Sable");
}

TEST_F(Widgets, GridsAndTablesSkipHiddenChildrenEvenWhileScaledToNothing) {
    Show(R"(<object name="Grid"><Grid cellSize="100 50" perLine="2" pivot="Center"/>
              <object name="G0"/><object name="Hidden" active="false"/><object name="G1"/><object name="G2"/></object>
            <object name="Table" scale="0"><Table gap="10 0" pivot="Center"/>
              <object name="T0"><Widget size="100 20" pivot="Left"/></object>
              <object name="Off" active="false"><Widget size="500"/></object>
              <object name="T1" scale="2"><Widget size="25 20"/></object></object>)");
    // Three visible children at two per line fill two rows, centred on the origin: x is -50 or 50,
    // y 25 or -25. The hidden child takes no cell. The extra brackets keep the commas from
    // splitting the macro's arguments.
    EXPECT_THAT((std::array{At("G0"), At("G1"), At("G2")}),
                ElementsAre(Vector2(-50, 25), Vector2(50, 25), Vector2(-50, -25)));
    // T1 counts with its own scale, 2 * 25 = 50, so the row is 100 + 10 + 50 = 160 wide and starts
    // at -80. T0 hangs by its left edge there; T1 runs from 30 to 80, with its centre at 55. The
    // table's own scale of 0 must not enter into this.
    EXPECT_THAT((std::array{At("T0"), At("T1")}), ElementsAre(Vector2(-80, 0), Vector2(55, 0)));
}

TEST_F(Gallery, ACoveredOrDisabledButtonDoesNothing) {
    // The tap itself is accepted, but a disabled button does not act on it, so the status stays as
    // it was.
    Do("tap", "Locked");
    EXPECT_EQ(Status(), "Try anything");
    Do(R"("do":"tap","text":"Dialog")");
    EXPECT_THAT(Ask(R"("do":"tap","path":"Play")"), HasSubstr("covered by ui_gallery/Dialog/Dim"));
    EXPECT_THAT(Ask(R"("do":"tap","text":"Play")"), HasSubstr("covered"));
    // Escape closes the dialog, so its Close button is no longer a valid target.
    Strike("escape");
    EXPECT_THAT(Ask(R"("do":"tap","path":"Close")"), HasSubstr("not shown"));

    Get<Button>("Play")->onClick.calls[0].args = {std::string("Another argument")};
    Do("tap", "Controls/Play");
    EXPECT_EQ(Status(), "Another argument");
}

TEST_F(Gallery, TogglesAndSlidersReportChangesButNotTheirCreation) {
    // The starting text is still there, so setting the first values has not called the change
    // handlers.
    EXPECT_EQ(Status(), "Try anything");
    Do("tap", "Training");
    // A second tap does not switch Training off, for one of its group stays chosen. Music is
    // outside that group and keeps its value.
    Do("tap", "Training");
    EXPECT_TRUE(Get<Toggle>("Training")->Value() && !Get<Toggle>("Ranked")->Value() && Get<Toggle>("Music")->Value());

    // The slider settles on a step, so 0.33 is reported as 30%. A press lands on its middle and
    // gives 50%.
    Get<Slider>("Power")->SetValue(0.33f);
    EXPECT_EQ(Status(), "Power 30%");
    Do("press", "Power");
    EXPECT_EQ(Status(), "Power 50%");
    // The pointer is let go away from the slider, which has to follow it there; the bar then reads
    // full.
    Do("release", "Lists/Heading");
    EXPECT_EQ(Get<ProgressBar>("Bar")->Value(), 1);
}

TEST_F(Gallery, KoreanIsComposedEditedAndSubmitted) {
    const auto field = Get<InputField>("Nickname");
    const auto label = field->label;
    EXPECT_EQ(label->Text(), "Your name");
    Do("tap", "Nickname");
    Input::FeedComposition("요");
    Step();
    // Text still being composed is shown in the label but is not yet part of the field's value.
    EXPECT_EQ(label->Text(), "요");
    EXPECT_EQ(field->Text(), "");
    Type("용사들");
    // The caret moves in front of 들, so backspace takes 사.
    Strike("Left");
    Strike("BACKSPACE");
    EXPECT_EQ(field->Text(), "용들") << "a key's name in capitals";
    EXPECT_THAT(Ask(R"("do":"key","name":"Esc")"), HasSubstr("one printable letter or one of backspace, tab, enter"));

    Clipboard::SetText("[ff0000]\n0123456789");
    Strike("ctrl+v");
    // The line break is dropped and the paste is cut so that 들 still fits: 1 + 8 + 2 + 1 = 12
    // letters. A pasted tag counts letter by letter and is shown as plain text.
    EXPECT_EQ(label->PlainText(), "용[ff0000]01들");
    Strike("ctrl+a");
    Type("기사");
    // A tap away from the field submits it and takes the caret away.
    Do(R"("do":"tap","at":[5,5])");
    EXPECT_EQ(Status(), "Welcome, 기사");
    EXPECT_FALSE(Input::TextCaret());
}

TEST_F(Gallery, ADragScrollsAndDoesNotClick) {
    const auto view = Get<ScrollView>("Hand");
    const float start = view->Window().x;
    Do("press", "Card2");
    Do("move", "Card0");
    // Cards are 176 apart, and the content follows the pointer over two of them.
    EXPECT_NEAR(view->Window().x - start, 2 * 176, 0.1);
    Do(R"("do":"release")");
    ASSERT_TRUE(StepUntil([&] { return !view->IsMoving(); }));
    EXPECT_NEAR(view->Window().x - start, 7 * 176 + (152 + 140) * 0.56 - 530, 0.1)
        << "coasts to the end and springs back to it";
    // The press began on a card, but dragging cancels its click.
    EXPECT_EQ(Status(), "Try anything");
    EXPECT_THAT(Ask(R"("do":"tap","path":"Card0")"), HasSubstr("not shown"));
    Do("tap", "Card7");
    EXPECT_EQ(Status(), "Card 7 clicked");

    // Far more than the list can scroll, so the window has to stop at the start.
    Input::FeedWheel(99);
    Step();
    EXPECT_NEAR(view->Window().x, start, 0.1);
}

TEST_F(Gallery, ALongListUsesFewCellsAndFollowsItsRecords) {
    const auto list = Get<RecyclingGrid>("Rows");
    // Positions count from 0 and names from 1, so 5000 shows Challenger 5001. A position past the
    // end stops at the last record.
    list->ScrollTo(5000);
    Do(R"("do":"tap","text":"Challenger 5001")");
    EXPECT_EQ(Status(), "Picked Challenger 5001");
    list->ScrollTo(99999);
    Do(R"("do":"tap","text":"Challenger 10000")");
    // Ten thousand records share at most nine objects, whose contents change as the list scrolls.
    EXPECT_LE(Find("Rows")->ChildCount(), 9);

    // Items stay usable after Clear and can be added back. Once dropped is removed, kept moves up
    // to index 0 and its cell must show the new number.
    const auto kept = list->ItemAt(7), dropped = list->ItemAt(3);
    list->Clear();
    list->Add(dropped);
    list->Add(kept);
    list->Remove(dropped);
    Step();
    EXPECT_EQ(kept->Index(), 0);
    EXPECT_EQ(list->Cells().size(), 1u);
    Do(R"("do":"tap","text":"Challenger 1")");
}

class GalleryShapes : public Gallery, public testing::WithParamInterface<glm::ivec2> {
protected:
    // Static because it runs before the base is built; GetParam is static as well, so it can be
    // called this early.
    static AppOptions Sized() {
        AppOptions options;
        options.width = GetParam().x;
        options.height = GetParam().y;
        return options;
    }
    GalleryShapes() : Gallery(Sized()) {}
};

TEST_P(GalleryShapes, AnchorsKeepToTheScreen) {
    const Vector2 screen = GetParam();
    const Rect backdrop = DescribeOnScreen(*Find("Backdrop"))->rect,
               title = DescribeOnScreen(*Find("ui_gallery/Title"))->rect;
    // The smaller ratio rules, so the 1920 by 1080 design fits in both directions. At 1600 by 720
    // it is 0.667, which puts the title 40 pixels from the left; at 1024 by 768 the width decides,
    // with 0.533 and 32 pixels. Height is measured from the bottom.
    const float pixelsPerUnit = std::min(screen.x / 1920, screen.y / 1080);
    EXPECT_NEAR(backdrop.width, screen.x, 0.5);
    EXPECT_NEAR(backdrop.height, screen.y, 0.5);
    EXPECT_NEAR(title.x, 60 * pixelsPerUnit, 0.5);
    EXPECT_NEAR(title.Centre().y, screen.y - 62 * pixelsPerUnit, 0.5);
}

// The design's own shape, a wider one and a taller one, so that both height and width get to set
// the scale.
INSTANTIATE_TEST_SUITE_P(, GalleryShapes,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1600, 720), glm::ivec2(1024, 768)));

}  // namespace
