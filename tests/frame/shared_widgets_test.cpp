// The pager, the accordion, the labels and buttons, and the effect kit.
#include "data/static_table.h"
#include "frame/custom_color.h"
#include "frame/strings/local_text.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/custom_toggle.h"
#include "frame/widgets/effect_control_ex.h"
#include "frame/widgets/gray_scale.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/object_button.h"
#include "frame/widgets/page_ui.h"
#include "frame/widgets/rim_light_control.h"
#include "frame/widgets/scale_bg_label.h"
#include "platform/anim/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/collider.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"
#include "tests/support/game_test.h"

namespace {

using testing::ElementsAre;

// Builds one widget at a time from markup and collects the numbers its callbacks report in mCalls,
// so that both their order and their count can be compared.
class SharedWidgets : public GameTest {
protected:
    // Puts the markup under a root with a panel, steps one frame so that the widgets can start,
    // and returns the first T found. Hidden objects are searched too, because a bubble may begin
    // inactive.
    template <class T>
    static Ref<T> Show(std::string_view aXml) {
        const auto root = Build(Format(R"(<ui name="Root"><Panel/>{0}</ui>)", aXml));
        Step();
        return root->GetComponentInChildren<T>(Search::WithInactive);
    }
    template <class T>
    static Ref<T> At(std::string_view aPath) {
        return Scenes::Find(aPath, Search::WithInactive)->GetComponent<T>();
    }
    // The callback holds a pointer to the fixture, so it must not be called after the test has
    // ended.
    Callback<void(int)> Recorder() {
        return [this](int aiValue) { mCalls.push_back(aiValue); };
    }

    std::vector<int> mCalls;
};

TEST_F(SharedWidgets, APagerCountsItsPagesAndKeepsSpareDots) {
    const auto pager = Show<uPageUI>("<pager/>");
    // The page count is items divided by page size, rounded up: 11 items at 5 a page make 3 pages.
    // A page size of zero or less gives no pages.
    const struct {
        int items, perPage, pages;
    } cases[] = {{0, 5, 0}, {5, 5, 1}, {10, 5, 2}, {11, 5, 3}, {9, 0, 0}, {9, -1, 0}, {6, 1, 6}, {4, 1, 4}};
    for (const auto& [items, perPage, pages] : cases) {
        pager->Initialized(items, perPage, {});
        pager->ShowCurrentPage();
        EXPECT_EQ(pager->MaxPage(), pages);
        // The same pager serves every row and was moved to page 1 by some of them, so this also
        // shows that Initialized goes back to page 0.
        EXPECT_EQ(pager->CurrentPage(), 0);
        EXPECT_EQ(IsShown("Arrows"), pages > 1);
        EXPECT_EQ(pager->RightPage(false), pages > 1);
    }
    const auto dots = Scenes::Find("Dots")->Children();
    // The row with six pages made six dots. The last row needs four, so two stay behind, switched
    // off for later use.
    EXPECT_EQ(dots.size(), 6u);
    EXPECT_EQ(std::ranges::count_if(dots, [](const auto& dot) { return dot->IsActiveSelf(); }), 4);
    // RightPage moved the last row from page 0 to page 1, so the second dot is the lit one.
    EXPECT_TRUE(dots[1]->Find("On")->IsActiveSelf());
    EXPECT_FALSE(dots[0]->Find("On")->IsActiveSelf());
}

TEST_F(SharedWidgets, APagersArrowsWorkOnlyWhereThereIsAPage) {
    const auto pager = Show<uPageUI>("<pager/>");
    pager->Initialized(3, 1, Recorder());
    StepSeconds(0.2);
    // There is no page before 0, so this tap does nothing and the recorder's first entry comes
    // from the right arrow.
    Tap("Arrows/Left");
    Tap("Arrows/Right");
    // Three pages are numbered 0 to 2, so 3 is refused and reports nothing.
    EXPECT_FALSE(pager->MovePage(3));
    EXPECT_TRUE(pager->MovePage(2));
    // On the last page the collider is off at once, while the arrow itself takes a moment to fade
    // out.
    EXPECT_FALSE(At<Collider>("Arrows/Right")->IsEnabled());
    StepSeconds(0.2);
    EXPECT_EQ(At<Sprite>("Arrows/Right")->Alpha(), 0);
    Tap("Arrows/Left");
    EXPECT_THAT(mCalls, ElementsAre(1, 2, 1));
}

TEST_F(SharedWidgets, TimedPageChangesAllReportThePageThatIsCurrentThen) {
    const auto pager = Show<uPageUI>("<pager/>");
    std::vector<std::pair<int, int>> turns;
    pager->Initialized(3, 1, Recorder());
    // The turn callback runs at once with the old and new page; the page callback waits 0.3 s.
    pager->SetDirection([&](int aiFrom, int aiTo) { turns.emplace_back(aiFrom, aiTo); }, 0.3f);
    pager->RightPage(false);
    pager->RightPage(false);
    EXPECT_THAT(turns, ElementsAre(std::pair(0, 1), std::pair(1, 2)));
    StepSeconds(0.25);
    EXPECT_TRUE(mCalls.empty());
    StepSeconds(0.1);
    // Both reports fall due after 0.3 s and read the page at that time. The first was asked for on
    // the way to page 1 but still says 2.
    EXPECT_THAT(mCalls, ElementsAre(2, 2));
}

TEST_F(SharedWidgets, AccordionTabsStayEdgeToEdgeWhileTheyChange) {
    const auto bar = Show<uAccordionTabMgr>(
        R"(<accordion><repeat count="3"><accordionTab name="Tab$i" fold="120" expand="300"/></repeat></accordion>)");
    // Measures a button in the bar's own space, so the places of different tabs can be compared
    // directly.
    const auto rectOf = [&](int aiTab) { return At<Sprite>(Format("Tab{0}/Button", aiTab))->RectIn(*bar->Object()); };
    bar->InitTabMgr(Recorder());
    bar->SelectAccTab(0, true);
    StepSeconds(0.3);
    // Tab 0 is open at its full 300, so tab 1 starts there.
    EXPECT_NEAR(rectOf(1).x, 300, 0.01);

    Tap("Tab1/Button");
    Step(3);
    // Three frames in, the width must lie strictly between folded and expanded, or the next check
    // would not catch tabs in motion.
    EXPECT_THAT(rectOf(1).width, testing::AllOf(testing::Gt(121), testing::Lt(299)));
    EXPECT_NEAR(rectOf(2).x, rectOf(1).x + rectOf(1).width, 0.01);
    StepSeconds(0.3);
    // Tab 0 has folded to 120 and tab 1 is 300 wide, so tab 2 starts at 120 + 300 = 420.
    EXPECT_NEAR(rectOf(1).x, 120, 0.01);
    EXPECT_NEAR(rectOf(2).x, 420, 0.01);
    for (const char* tab : {"Tab0", "Tab1", "Tab2"}) EXPECT_FALSE(At<uAccordionBTCtr>(tab)->isAni()) << tab;

    bar->EnableButton(2, false);
    // The tabs are 0 to 2, so 3 is out of range and must do no harm.
    bar->EnableButton(3, false);
    Tap("Tab2/Button");
    Tap("Tab1/Button");
    EXPECT_FALSE(At<uAccordionBTCtr>("Tab1")->isAni());
    // The second 1 is the tap on the tab already open: it is reported again but starts no
    // animation. The disabled tab and the SelectAccTab call at the start report nothing.
    EXPECT_THAT(mCalls, ElementsAre(1, 1));
}

TEST_F(SharedWidgets, ARewardLineHasTheIconAndColourOfItsKind) {
    const auto line = Show<uIconLabel>("<iconLabel/>");
    const auto& cards = StaticTable::Instance()->CheckCreated<uCardTemplate>();
    // Needs at least one card of grade 4 in the table, since the result of the search is used
    // unchecked.
    const uCardTemplate& legend = *std::ranges::find(cards, 4, &uCardTemplate::miCardGrade);
    const std::string box = LocalText("box_free"), dice = "[cccccc]" + LocalText("skin_dice_ruby") + "[-]";
    const struct {
        std::string type, value, icon, text;
    } cases[] = {
        {"gem", "1200", "NewLobby_Icon_Gem", "[63DBF6]1200"},
        {"hero_card", "3", "Card_Small_Hero", "[b44ed6]3[-]"},
        {"card_tid", ToText(legend.miTID), "Card_Small_Legend", "[ffcd56]" + LocalText(legend.mstrName) + " x2[-]"},
        {"normal_box", "1", "Chest_Sample", "[cccccc]" + box + "[-]"},
        {"event_box", "1", "Chest_Sample", box},
        {"dice", "2002", "Symbol_Dice", dice},
        {"skin", "no row", "Symbol_ChampSkin", dice},
        {"Gem", "5", "", "5"},
    };
    for (const auto& [type, value, icon, text] : cases) {
        // Every row passes "x2", but it shows only in the card row. The last row differs from the
        // first in one capital letter, and that makes it an unknown kind: no icon, and the bare
        // value as text.
        line->SetLabel({type, value, "x2", ""});
        EXPECT_EQ(At<Sprite>("Icon")->SpriteName(), icon);
        EXPECT_EQ(line->Text(), text);
        // Icon and text are centred together, so the line must shift whenever either changes
        // width.
        EXPECT_NEAR(Widget::BoundsOf(*line->Object(), *line->Object())->Centre().x, 0, 0.01);
    }
}

TEST_F(SharedWidgets, ABubbleFitsItsTextAndCallsBackOnceClosed) {
    const auto bubble = Show<uScaleBGLabel>(R"(<bubble name="Bubble" active="false"/>)");
    bubble->SetText("Roll the dice");
    // The back is 72 wider than the printed text, cut down to a whole number.
    EXPECT_EQ(At<Sprite>("Back")->Width(), std::trunc(At<Label>("Label")->PrintedSize().x + 72));

    int closed = 0;
    bubble->Open([&] { ++closed; });
    bubble->Close();
    Step(5);
    // Opening again during the close drops the first callback along with the close, so the total
    // ends at 10 and not 11.
    bubble->Open([&] { closed += 10; });
    StepSeconds(0.5);
    EXPECT_EQ(bubble->Object()->LocalScale(), kOne);
    bubble->Close();
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("Bubble"));
    EXPECT_EQ(closed, 10);
}

TEST_F(SharedWidgets, ABubbleLeavesNoWordAloneOnItsLastLine) {
    const auto bubble = Show<uScaleBGLabel>(R"(<bubble name="Bubble" width="720" fontSize="34"/>)");
    const Ref<Label> label = At<Label>("Label");
    // Gives the last line's width as a share of the widest line: 150 against 600 is 0.25. A single
    // word left over would come out well below that.
    const auto lastLineShare = [&] {
        const auto lines = label->Layout().Lines();
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, line.width);
        return lines.back().width / widest;
    };
    bubble->SetText(
        "Each turn you draw a card, then roll the die and walk round the ring. Stop the gauge on Low for 1 "
        "to 3, or on High for 4 to 6.");
    EXPECT_GT(lastLineShare(), 0.25f);
    EXPECT_EQ(label->Layout().Lines().size(), 4u);
    // The back follows the width the text really takes up, not the 720 it is allowed.
    EXPECT_EQ(At<Sprite>("Back")->Width(), std::trunc(label->PrintedSize().x + 72));

    // A text that fits on one line is given the whole width again.
    bubble->SetText("Roll the dice");
    EXPECT_EQ(label->Size().x, 720);
    EXPECT_EQ(label->Layout().Lines().size(), 1u);
}

TEST_F(SharedWidgets, ButtonsLeaveTheDecisionToTheirOwner) {
    const auto button = Show<UIObjectButton>(R"(<objectButton name="Go"/><switch name="Switch" at="0 200"/>)");
    const auto toggle = At<UICustomToggle>("Switch");
    button->onClick.Add([&] { mCalls.push_back(1); });
    toggle->onClick.Add([&] { mCalls.push_back(2); });
    Tap("Go");
    Tap("Switch");
    // A tap only reports the click; the mark changes when the owner calls Toggle.
    EXPECT_FALSE(toggle->Checked());
    toggle->Toggle();
    EXPECT_TRUE(IsShown("Switch/On") && !IsShown("Switch/Off"));

    button->SetIsColliderEnabled(false);
    // Sent straight to the object, these messages do not depend on the collider. The button still
    // shows the press but must itself hold back the click, so mCalls stays at two entries.
    button->Object()->Send("OnPress", {true});
    button->Object()->Send("OnClick");
    EXPECT_TRUE(IsShown("Go/Press") && !IsShown("Go/Normal"));
    EXPECT_THAT(mCalls, ElementsAre(1, 2));
}

TEST_F(SharedWidgets, GreyReachesHiddenWidgetsAndLeavesLabelsWhite) {
    const auto grey = Show<UIGrayScale>(
        R"(<object><UIGrayScale Bright="0.5"/><sprite name="Art" active="false"/><label name="Text" color="gold"/></object>)");
    grey->ApplyGray();
    // The sprite is inactive, so this holds only if the search for widgets includes hidden ones.
    EXPECT_EQ(At<Sprite>("Art")->brightness, 0.5f);
    EXPECT_EQ(At<Label>("Text")->GetColor(), CustomColor::Gray);
    grey->UnusableGray();
    EXPECT_EQ(At<Sprite>("Art")->grey, 0);
    // The label goes to white, not back to the gold it was built with.
    EXPECT_EQ(At<Label>("Text")->GetColor(), kWhite);
}

TEST_F(SharedWidgets, AnEffectAppearsAfterItsDelayUnlessStopped) {
    const auto effect = Build(R"(<object><object name="Target" at="1 2 3"/>
        <uEffectControlEx _pObjEffect="gallery/sparkle" _mDelayTime="0.5" _mTransTarget="Target" _LocalPos="0 1 0"/>
        </object>)")
                            ->GetComponent<uEffectControlEx>();
    StepSeconds(0.4);
    EXPECT_FALSE(IsShown("Sparkle"));
    StepSeconds(0.2);
    // The target's place plus the local offset: (1, 2, 3) + (0, 1, 0).
    EXPECT_EQ(Scenes::Find("Sparkle")->Position(), Vector3(1, 3, 3));

    effect->Pause(true);
    EXPECT_TRUE(IsShown("Sparkle") && At<ParticleSystem>("Sparkle")->IsPaused());
    effect->Pause(false);
    effect->Play();
    // Stop comes before the delay has run out, so it must also call off the appearance still
    // pending; the second that follows is twice the delay.
    effect->Stop();
    StepSeconds(1);
    EXPECT_FALSE(IsShown("Sparkle"));
}

TEST_F(SharedWidgets, AnEffectFollowsTheStatesOfAnAnimator) {
    const auto animator = Build(R"(<object>
        <Animator><clips><clip name="idle"/><clip name="cast"/></clips></Animator>
        <uEffectControlEx _pObjEffect="gallery/sparkle" _mAnimator="." _mPlaySate="cast"/>
        </object>)")
                              ->GetComponent<Animator>();
    // Each state comes twice, so the effect has to go away and come back, not just appear once.
    for (const std::string_view state : {"idle", "cast", "idle", "cast"}) {
        animator->Play(state);
        Step(3);
        EXPECT_EQ(IsShown("Sparkle"), state == "cast");
    }
}

TEST_F(SharedWidgets, RenderersTakeTheirPlaceAmongWidgets) {
    Show<Component>(R"(<sprite name="Art" depth="4" scale="2"/>
        <particles name="Behind"><RenderQueueModifier m_target="Art" m_type="BACK"/></particles>
        <object name="Holder"><uUIParticleWidget depth="9"/><particles name="Held"/></object>)");
    Step(3);
    // BACK places the particles one step before the sprite in drawing order, and they take on the
    // sprite's scale of 2 as well.
    EXPECT_EQ(At<Renderer>("Behind")->RenderQueue(), At<Widget>("Art")->RenderQueue() - 1);
    EXPECT_EQ(Scenes::Find("Behind")->LocalScale(), Vector3(2));
    EXPECT_EQ(At<Renderer>("Held")->RenderQueue(), At<Widget>("Holder")->RenderQueue());
}

TEST_F(SharedWidgets, APictureShowsTheLookOfItsHiddenMeshOneDrawingLater) {
    const auto picture = Show<Picture>(
        R"(<mesh name="Frame" color="#ff0000"><Picture/><uMeshAniToTexture _OriginMaterial="Additive"/></mesh>)");
    EXPECT_FALSE(At<MeshRenderer>("Frame")->IsEnabled());
    // The test calls onRender by hand to count drawings exactly. The first still shows plain
    // white, and the mesh's red arrives with the second.
    picture->onRender();
    EXPECT_EQ(picture->GetMaterial()->GetColor("_Color"), kWhite);
    picture->onRender();
    EXPECT_EQ(picture->GetMaterial()->GetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(SharedWidgets, ARimLightSetsTheSceneTintAndRimOfEveryLitModel) {
    const auto rim = Build(R"(<object><RimLightControl m_mainColor="#808080" m_rimColor="#00ff00" m_rimPower="3"/>
        </object>)")
                         ->GetComponent<RimLightControl>();
    Step();
    EXPECT_EQ(Shader::GlobalColor("_SceneColor"), Color::FromBytes(128, 128, 128));
    EXPECT_EQ(Shader::GlobalColor("_RimColor"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Shader::GlobalFloat("_RimPower"), 3);
    // The markup leaves the rate out, so this is its default.
    EXPECT_EQ(Shader::GlobalFloat("_RimRate"), 2);
    rim->m_rimColor = kTransparent;
    rim->m_rimRate = 0.5f;
    // Changing the fields is not enough: Refresh is what passes them on to the shaders.
    rim->Refresh();
    EXPECT_EQ(Shader::GlobalColor("_RimColor"), kTransparent);
    EXPECT_EQ(Shader::GlobalFloat("_RimRate"), 0.5f);
}

TEST_F(SharedWidgets, TheGalleryRuns) {
    // Loads the whole gallery scene, so that the widgets also run side by side and the log can
    // show an image that is missing.
    ASSERT_TRUE(Scenes::LoadNow("widget_gallery"));
    StepSeconds(1);
    EXPECT_TRUE(IsShown("Sparkle"));
    Tap("Tabs/Shop/Button");
    StepSeconds(0.3);
    Tap("Arrows/Right");
    EXPECT_EQ(TextOf("Sheet/Page"), "Page 2 of 4");
    EXPECT_FALSE(mLog.Has("Missing image"));
}

}  // namespace
