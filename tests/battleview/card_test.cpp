// The card widget and its tooltip, outside a match.
#include "battleview/cards/card.h"

#include "battle/model/actor_status.h"
#include "battleview/cards/card_tool_tip_ui.h"
#include "data/static_table.h"
#include "frame/attach.h"
#include "frame/constants_battle.h"
#include "frame/custom_color.h"
#include "frame/widgets/dynamic_img_num.h"
#include "platform/render/font.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/sprite.h"
#include "tests/support/game_test.h"

namespace {

constexpr int kCleave = 10001010, kWarCry = 10001020, kBloodOath = 10001100, kFlameWave = 10002010, kMeteor = 10002090;
constexpr int kHidden = 20010000, kGateGuard = 20010010, kDjinn = 20010120, kDragon = 20010360, kRecruit = 20090010;

// Builds an interface root and one card under it. The tests fill the card through its different
// initialisers and read back its named parts, which Part looks up below TransCard and not below
// the card's own object.
class Card : public GameTest {
protected:
    Card() {
        OpenBundle("ui/cardillust");
        mRoot = Build(R"(<ui name="UI" background="indigo"/>)");
        mCard = NewCard();
    }

    Ref<uCard> NewCard() const {
        const auto card = InstantiateUnder<uCard>(_DEFINE::sCardPrefabPath, mRoot);
        // The new card and all its children take the root's layer, so that they are drawn together
        // with the interface.
        card->Object()->SetLayerWithChildren(mRoot->Layer());
        return card;
    }

    // The status comes from a pool and goes back there when a card replaces it, so a test must not
    // rely on its values after that.
    static uCard::StatusPtr Status(int tid, int cost, int usable = 1) {
        const auto status = uJsonParser::GetJsonClass<uCardStatus>();
        status->ia = usable;
        status->tid = tid;
        status->cst = E_COST_TYPE::eCT_GOLD;
        status->cs = cost;
        status->lv = status->mav = status->mhv = 1;
        return status;
    }

    Ref<SceneObject> Part(std::string_view path) const { return mCard->TransCard()->Find(path); }
    bool Shows(std::string_view path) const { return Part(path)->IsActiveInHierarchy(); }
    std::string Text(std::string_view path) const { return Part(path)->GetComponent<Label>()->PlainText(); }
    Ref<Sprite> Digit(const std::string& path) const {
        // Takes the first sprite below Number, which is the whole value here because the tests use
        // single digits.
        return Part(path + "/Number")->GetComponentInChildren<Sprite>();
    }

    Ref<SceneObject> mRoot;
    Ref<uCard> mCard;
};

TEST_F(Card, LiveValuesAreTintedAgainstThePrintedOnesAndTheHiddenCardShowsNone) {
    const auto status = Status(kGateGuard, 4);  // Printed: cost 3, attack 2, health 5.
    // Live attack 3 is above the printed 2 and takes the colour for better; health 5 equals the
    // print and stays white. For the cost the sense is reversed: 4 against a printed 3 is worse.
    status->mav = 3;
    status->mhv = 5;
    mCard->Initialize_InGame(0, 7, status);
    EXPECT_EQ(Digit("Cost/gold")->SpriteName(), "Number_4");
    EXPECT_EQ(Digit("Cost/gold")->GetColor(), CustomColor::DownStatus);
    EXPECT_EQ(Digit("Minion/Attack")->GetColor(), CustomColor::UpStatus);
    EXPECT_EQ(Digit("Minion/Health")->GetColor(), kWhite);
    EXPECT_TRUE(Shows("Minion/Race"));

    // The hidden card gets a live cost of 4 as well, yet neither the number nor a tint may give it
    // away.
    mCard->Initialize_InGame(0, 7, Status(kHidden, 4));
    EXPECT_EQ(status->tid, kNoValue) << "the replaced status goes back to its pool";
    for (const char* number : {"Cost/gold", "Minion/Attack", "Minion/Health", "Minion/Level"}) {
        EXPECT_EQ(Digit(number)->SpriteName(), "Number_QMark") << number;
        EXPECT_EQ(Digit(number)->GetColor(), kWhite) << number;
    }
    EXPECT_FALSE(Shows("Minion/Race"));
}

TEST_F(Card, OnlyAUsableLivingCardLightsUp) {
    mCard->Initialize_InGame(0, 1, Status(kCleave, 2, 0));
    // Returns 0 when the card can't be lit, as its status says it isn't usable. The mulligan
    // variant below ignores that, since any card may be exchanged.
    EXPECT_EQ(mCard->SetCardEnable(true), 0);
    EXPECT_FALSE(Shows("Skill/Usable"));
    mCard->SetCardEnable_Mulligan(true);
    EXPECT_TRUE(Shows("Skill/Usable"));

    mCard->Initialize_InGame(0, 1, Status(kCleave, 2));
    // Initialising again puts out the light that the mulligan left on.
    EXPECT_FALSE(Shows("Skill/Usable"));
    EXPECT_EQ(mCard->SetCardEnable(true), 1);
    EXPECT_TRUE(Shows("Skill/Usable"));
    mCard->SetDead();
    mCard->SetCardEnable(true);
    EXPECT_FALSE(Shows("Skill/Usable"));
}

TEST_F(Card, TextsCarryTheRangeAndTheLiveDamageAndFollowTheLanguage) {
    EXPECT_EQ(uCard::GetSkillDistText(kMeteor), "1~4");
    // A skill without a distance to print gives no text at all, which differs from an empty one.
    EXPECT_EQ(uCard::GetSkillDistText(kFlameWave), std::nullopt);
    EXPECT_THAT(uCard::GetCardDesc(FindRow<uCardTemplate>(kMeteor), 5, 0), testing::StartsWith("Deal 5 damage"));

    mCard->Initialize_Lobby(kMeteor);
    // Outside a match there is no live damage, so the sentence is printed without a number.
    EXPECT_THAT(Text("Skill/Description"), testing::StartsWith("Deal damage"));
    const std::string english = Text("Skill/Name");
    Step();
    sMGRGlobalString::ChangeLanguage(E_LANGUAGE_MODE::eLM_KR);
    // No step lies between the change and this check, so the label has to follow the language at
    // once, without being initialised again.
    EXPECT_NE(Text("Skill/Name"), english);
}

TEST_F(Card, MissingRowsShowTheBackInAMatchAndNothingInTheLobby) {
    // No row has the id 123. In a match the card still takes up a place in the hand, so it shows
    // its back and can't be enabled.
    mCard->Initialize_InGame(0, 1, Status(123, 1));
    EXPECT_TRUE(Shows("Back"));
    EXPECT_EQ(mCard->SetCardEnable(true), 0);

    mCard->Initialize_InGame(kGateGuard, uActorStatus());
    // Taking the status away must be harmless for a card that was filled from an actor. The level
    // 99 that follows has no row, which gives question marks in place of numbers.
    mCard->SetCardStatus(nullptr);
    mCard->Initialize_Tool(kGateGuard, 99);
    EXPECT_EQ(Digit("Minion/Attack")->SpriteName(), "Number_QMark");

    mCard->Initialize_Lobby(-1);
    for (const char* part : {"Back", "Minion", "Skill", "Cost"}) EXPECT_FALSE(Shows(part)) << part;
}

TEST_F(Card, GreyingOneLegendLeavesTheOthers) {
    AddResources({{"anicard/flame.mat", "Unlit; _MainTex=ui/glow\n"}});
    uCardTemplate animated = *FindRow<uCardTemplate>(kDragon);
    animated.mstrAniCardImg = "anicard/flame";
    const Ref<uCard> other = NewCard();
    // Both cards load the same material. Greying sets a value on the material, so each card needs
    // its own instance, or the second would turn grey too.
    for (const auto& card : {mCard, other}) card->SetCard_Lobby(&animated, 1);
    mCard->ApplyGray();

    for (const char* path : {"Minion/Legend", "Minion/Animated"}) {
        for (const auto& card : {mCard, other}) {
            const auto picture = card->TransCard()->Find(path)->GetComponent<Picture>();
            EXPECT_TRUE(picture->IsActiveAndEnabled() && picture->Texture());
            EXPECT_EQ(picture->GetMaterial()->GetFloat("_GrayScale_Fade_1"), card == mCard ? 1 : 0) << path;
        }
    }
    // The plain sprites carry their own grey value, which clearing the card has to reset before
    // the card is used again.
    mCard->Clear(true, true);
    EXPECT_EQ(Part("Minion/Frame")->GetComponent<Sprite>()->grey, 0);
}

TEST_F(Card, EveryCardsTextFitsAtAReadableSize) {
    // A hand card is drawn at half size: at 1024 x 768 these are 8 and a half and 7 and a half pixels. In a match a
    // skill's text also carries its full power.
    constexpr float kSmallestText = 32, kSmallestName = 28;
    constexpr int kLargePower = 12;
    // A description's lines stay between the name's banner and the level or range tag below them, and above the
    // attack and the health in the bottom corners, which a wide last line reaches. Korean letters fill their lines to
    // the top, so a line that reaches the banner shows as text under it.
    constexpr float kBannerBottom = -80, kTagTop = -188;
    // Where the attack and the health begin, seen from the middle of the card and from its foot.
    float statsInside = 1e9f, statsTop = kBannerBottom;
    for (const char* stat : {"Minion/Attack", "Minion/Health"}) {
        const Ref<SceneObject> badge = Part(stat);
        const Vector2 half = badge->GetComponent<Sprite>()->Size() / 2.0f;
        // The distance from the middle to a badge's inner edge; taking the absolute value treats
        // the left and right corners alike. A badge at x -150 and 80 wide would begin 110 from the
        // middle.
        statsInside = std::min(statsInside, std::abs(badge->LocalPosition().x) - half.x);
        statsTop = std::min(statsTop, badge->LocalPosition().y + half.y);
    }
    const auto expectBetweenBannerAndTag = [&](const Label& label) {
        // The printed rectangle is relative to the label, so the label's own height is added to
        // compare it with the limits, which are measured from the middle of the card.
        const Rect printed = label.PrintedRect();
        const float y = label.Object()->LocalPosition().y;
        EXPECT_LE(y + printed.y + printed.height, kBannerBottom) << label.Text() << " runs under the name";
        EXPECT_GE(y + printed.y, kTagTop) << label.Text() << " runs under the tag";
        // The letters of the last line stand on its baseline; a line as wide as the stats' corners must end above them.
        const TextLayout& layout = label.Layout();
        const auto lines = layout.Lines();
        const float baseline = y + printed.y + printed.height - Font::Ascent(layout.UsedFont()) -
                               static_cast<float>(lines.size() - 1) * layout.LineStep();
        // Lines are centred, so half the width shows how far one reaches to each side. Skill cards
        // have no badges in the corners and skip this check.
        if (Shows("Minion") && lines.back().width / 2 > statsInside)
            EXPECT_GE(baseline, statsTop) << label.Text() << " runs under the attack and the health";
    };
    for (const auto language : {E_LANGUAGE_MODE::eLM_KR, E_LANGUAGE_MODE::eLM_EN}) {
        sMGRGlobalString::ChangeLanguage(language);
        for (const uCardTemplate& row : StaticTable::Instance()->CheckCreated<uCardTemplate>()) {
            mCard->SetCard_Tool(row, 1);
            for (const auto& label : mCard->Object()->GetComponentsInChildren<Label>()) {
                const std::string& part = label->Object()->Name();
                // A card holds the parts of both minions and skills and shows one kind, so labels
                // of the hidden kind are passed over.
                if (!label->IsActiveAndEnabled() || (part != "Description" && part != "Name")) continue;
                const float smallest = part == "Description" ? kSmallestText : kSmallestName;
                // A label shrinks its font to fit the text, so the size it ended up with is what
                // counts.
                EXPECT_GE(label->Layout().UsedFont().size, smallest) << label->Text();
                EXPECT_FALSE(label->Layout().IsCut()) << label->Text() << " is cut short";
                if (part != "Description") continue;
                expectBetweenBannerAndTag(*label);
                // The printed text has passed; the longer text of a match, with its numbers filled
                // in, now has to fit the same place.
                label->SetText(uCard::GetCardDesc(&row, kLargePower, kLargePower));
                EXPECT_FALSE(label->Layout().IsCut()) << label->Text() << " is cut short";
                expectBetweenBannerAndTag(*label);
            }
        }
    }

    int place = 0;
    for (const int tid : {kCleave, kWarCry, kBloodOath, kFlameWave, kMeteor, kGateGuard, kDjinn, kDragon, kRecruit}) {
        const Ref<uCard> card = NewCard();
        card->Initialize_Tool(tid, 3);
        card->SetCardEnable_Mulligan(tid == kCleave);
        card->SetGrayEffect(tid == kRecruit);
        // Five to a row, 376 apart and centred: x runs from -752 to 752, and y is 260, then -260.
        // The ninth card has place 8 and lands at 376, -260, which leaves the tenth spot for the
        // cleared mCard below.
        card->Object()->SetLocalPosition({place % 5 * 376 - 752, 260 - place / 5 * 520, 0});
        ++place;
    }
    mCard->Clear();
    mCard->Object()->SetLocalPosition({752, -260, 0});
    StepSeconds(0.5);
    Shot("cards");
}

TEST_F(Card, TheTooltipListsKeywordsInOrderAfterItsDelayAndStaysOnScreen) {
    using Flag = uCardToolTipUI::E_TOOLTIP_FLAG;
    const auto tip = Build(R"(<object template="battle/prCardToolTip"/>)", mRoot)->GetComponent<uCardToolTipUI>();
    tip->Open(mCard->TransCard(), Flag::eTF_TAUNT, -550, 365, 0.2f);
    StepSeconds(0.1);
    // Closing after 0.1 s of a 0.2 s delay must cancel the pending opening, or the tooltip would
    // appear after it was closed.
    tip->Close();
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown("Line0"));

    // -1 sets every flag and would fill more than two lines. The second Open has to replace this
    // one, which the hidden Line2 shows.
    tip->Open(mCard->TransCard(), -1, -550, 365, 0.2f);
    tip->Open(mCard->TransCard(), Flag::eTF_WITCH | Flag::eTF_SHIELD, -550, 365, 0.2f);
    StepSeconds(0.3);
    // The flags are combined into one number and carry no order of their own; the tooltip puts
    // shield before witch although the call names them the other way round.
    EXPECT_EQ(TextOf("Line0/Label"), LocalText("guide_card_effect_02"));
    EXPECT_EQ(TextOf("Line1/Label"), LocalText("guide_card_effect_17"));
    EXPECT_FALSE(IsShown("Line2"));
    EXPECT_EQ(tip->Object()->Find("Pivot")->LocalPosition().x, -550);

    mCard->Object()->SetLocalPosition({-400, 0, 0});
    tip->Open(mCard->TransCard(), -1, -550, 365, 0);
    // With the card at x -400, an offset of -550 would reach -950 and run off the left edge, so
    // the tooltip changes to the other side. With no delay this happens within the call.
    EXPECT_EQ(tip->Object()->Find("Pivot")->LocalPosition().x, 550);
}

}  // namespace
