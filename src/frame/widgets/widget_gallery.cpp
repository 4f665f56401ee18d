// The behaviour of the scene widget_gallery, which shows the game's own widgets at work.
#include "data/tables/reward_string.h"
#include "frame/widgets/accordion_tab_mgr.h"
#include "frame/widgets/dynamic_img_fraction.h"
#include "frame/widgets/effect_control_ex.h"
#include "frame/widgets/icon_label.h"
#include "frame/widgets/page_ui.h"
#include "frame/widgets/scale_bg_label.h"
#include "frame/widgets/sprite_number.h"
#include "platform/core/text.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

// The scene supplies the widgets and the reward string; the class only feeds them sample values
// and reacts to its two buttons.
class uWidgetGallery : public Component {
public:
    void OnStart() override {
        mTabs->InitTabMgr({this, &uWidgetGallery::ShowTab});
        mTabs->SelectAccTab(0, true);
        // Fills the pager directly, without relying on the selection above to call back.
        ShowTab(0);
        const auto rewards = ParseRewardString(mRewards);
        // The scene must hold at least as many lines as there are rewards, since at() throws
        // beyond the last one. Surplus lines keep what they show.
        for (size_t i = 0; i < rewards.size(); ++i) mRewardLines.at(i)->SetLabel(rewards[i]);
        mBubble->SetText("A bubble fits whatever it has to say.");
        mBubble->SetActive(false);
        // Counts as the first round, so the gallery opens with 12345, 7 of 340 and a hit of 49.
        OnClick_Earn();
    }

private:
    static constexpr int kWage = 12345, kCardsEarned = 7, kCardsNeeded = 340, kFewestPages = 3;

    void ShowTab(int aiTab) {
        // One item to a page, so tab 0 has 3 pages and tab 2 has 5.
        mPager->Initialized(kFewestPages + aiTab, 1, {this, &uWidgetGallery::ShowPage});
        mPager->ShowCurrentPage();
    }
    // Pages are counted from 0 but shown from 1.
    void ShowPage(int aiPage) { mPage->SetText(Format("Page {0} of {1}", aiPage + 1, mPager->MaxPage())); }

    void OnClick_Earn() {
        ++miRounds;
        mNumber->SetDImgNumValue(miRounds * kWage, true);
        mFraction->SetFraction(miRounds * kCardsEarned, kCardsNeeded, true);
        mHit->SetNumber(miRounds * kCardsEarned * kCardsEarned);
        // Stopped first so that a press during a running effect starts it over.
        mEffect->Stop();
        mEffect->Play();
    }
    void OnClick_Bubble() {
        // A bubble that is already fading counts as closed, so a press during the fade opens it
        // again.
        if (mBubble->Object()->IsActiveSelf() && !mBubble->isClosing()) return mBubble->Close();
        mBubble->Open();
    }

    Ref<uDynamicImgNum> mNumber;
    Ref<uDynamicImgFraction> mFraction;
    Ref<uSpriteNumber> mHit;
    Ref<uEffectControlEx> mEffect;
    Ref<uAccordionTabMgr> mTabs;
    Ref<uPageUI> mPager;
    Ref<Label> mPage;
    Ref<uScaleBGLabel> mBubble;
    std::vector<Ref<uIconLabel>> mRewardLines;
    std::string mRewards;

    int miRounds = 0;

    FIELDS(mNumber, mFraction, mHit, mEffect, mTabs, mPager, mPage, mBubble, mRewardLines, mRewards);
    HANDLERS(OnClick_Earn, OnClick_Bubble);
};

REGISTER_COMPONENT(uWidgetGallery);
