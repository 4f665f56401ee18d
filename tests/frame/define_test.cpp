/*
 * Checks the shared helpers for defined values, ring directions, pulsing numbers, animation waits,
 * packed colours and XML attributes. The tests that need files, cells, labels or running time use
 * the engine fixture and step it, while the colour and attribute tests are plain functions of
 * their input and run without it.
 */
#include "frame/define.h"

#include "battleview/board/cell.h"
#include "frame/xml_helper.h"
#include "platform/anim/animator.h"
#include "platform/ui/label.h"
#include "tests/support/engine_test.h"

namespace {

using enum E_ROTATION_DIR;
using DefineTest = EngineTest;

TEST_F(DefineTest, BadEntriesOfTheFileAreSkipped) {
    // The first a wins and its repeat is an error, as is the word in b; blanks around the 3 are
    // accepted. That makes two errors in all. Reading the file again for each of the four lookups
    // would make eight, and asking for an absent name adds none.
    AddResources({{"Data_Client/Define.xml", "<d><!-- x --><a>1.5</a><a>2</a><b>soon</b><c> 3 </c></d>"}});
    for (const auto& [name, value] : {std::pair{"a", 1.5f}, {"b", 0}, {"c", 3}, {"absent", 0}}) {
        EXPECT_EQ(_DEFINE::GetValue(name), value) << name;
    }
    EXPECT_EQ(mLog.Count("@@ Error"), 2) << "the file is read once";
}

TEST_F(DefineTest, FindsTheShorterWayRoundTheRing) {
    const auto newCell = [] { return SceneObject::Create("Cell")->AddComponent<uCell>(); };
    std::vector<Ref<uCell>> ring(12);
    std::ranges::generate(ring, newCell);
    for (int i = 0; i < std::ssize(ring); ++i)
        ring[i]->Initialize(i, ring[(i + 1) % ring.size()], E_CELL_TYPE::eCT_NONE);
    // Cell 5 is five steps ahead and cell 7 is five steps back. Cell 6 is six steps away either
    // way, so neither direction is shorter and the answer is none.
    for (const auto& [to, way] : {std::pair{0, eRD_NONE}, {5, eRD_CW}, {6, eRD_NONE}, {7, eRD_CCW}}) {
        EXPECT_EQ(_DEFINE::GetCellDir(ring[0], ring[to]), way) << to;
    }

    const auto home = newCell();
    // A home cell gives no direction until it has been initialized with the start ID. After that
    // the way out onto the ring is clockwise, but there is no way back in.
    EXPECT_EQ(_DEFINE::GetCellDir(home, ring[1]), eRD_NONE);
    home->Initialize(_DEFINE::siStartCellID, ring[0], ring[0], E_CELL_TYPE::eCT_HOME);
    EXPECT_EQ(_DEFINE::GetCellDir(home, ring[1]), eRD_CW);
    EXPECT_EQ(_DEFINE::GetCellDir(ring[1], home), eRD_NONE);
}

TEST_F(DefineTest, ANumberPulsesOnlyWhenItChanges) {
    const auto label = Build("<object><Label/></object>")->GetComponent<Label>();
    // The call updates this variable, which is how the second 4 is known to be no change. Starting
    // from -1, the first value is shown without a pulse; going from 4 to 5 doubles the scale and
    // returns to normal within 0.3 s.
    int previous = -1;
    for (const auto& [value, peak] : {std::pair{4, 1}, {4, 1}, {5, 2}}) {
        _DEFINE::NumberValueChange(label, value, previous);
        EXPECT_EQ(label->Text(), ToText(value));
        StepSeconds(0.1);
        EXPECT_NEAR(label->Object()->LocalScale().x, peak, 0.05);
        StepSeconds(0.2);
        EXPECT_EQ(label->Object()->LocalScale(), kOne);
    }
}

TEST_F(DefineTest, WaitsForTheEndOfTheNamedState) {
    const auto animator = Build(R"(<object><Animator><clips>
        <clip name="idle" length="0.1"/><clip name="swing" length="1"/></clips></Animator></object>)")
                              ->GetComponent<Animator>();
    bool ended = false;
    Start(_DEFINE::CoCheckAniEnd(animator, "swing", [&] { ended = true; }));
    // The idle clip ends during this time, which must not count as the end of swing. The callback
    // is due only after the full second of swing, between 0.9 s and 1.1 s from its start.
    StepSeconds(0.5);
    animator->Play("swing");
    StepSeconds(0.9);
    EXPECT_FALSE(ended);
    StepSeconds(0.2);
    EXPECT_TRUE(ended);
}

TEST(DefineColors, PackAsAlphaRedGreenBlue) {
    // The top byte is alpha, so the int is negative, and unpacking must not let the sign spread
    // into the other channels. 0xFF becomes an alpha of 1, while the other three are given as
    // bytes.
    const auto packed = static_cast<int>(0xFF336699);
    EXPECT_EQ(_DEFINE::IntToColor(packed), _DEFINE::CreateColor(0x33, 0x66, 0x99, 1));
    EXPECT_EQ(_DEFINE::ColorToInt(_DEFINE::IntToColor(packed)), packed);
}

TEST(XmlHelper, FailsRatherThanReadingZero) {
    const XmlNode node = ParseXml(R"(<a two="2" half="0.5" way="eRD_CCW"/>)");
    EXPECT_EQ(_XmlHelper::GetFloat(node, "half"), 0.5f);
    EXPECT_EQ(_XmlHelper::GetInt(node, "absent", 9), 9);
    // A present value beats the default even when it is not a boolean word: "2" reads as false
    // although the default is true.
    EXPECT_FALSE(_XmlHelper::GetBool(node, "two", true));
    EXPECT_EQ(_XmlHelper::GetEnum<E_ROTATION_DIR>(node, "way"), eRD_CCW);
    EXPECT_EQ(_XmlHelper::GetEnum<E_ROTATION_DIR>(node, "two"), eRD_CCW);
    EXPECT_THROW(_XmlHelper::GetString(node, "absent"), XmlError);
    // The default covers an absent attribute only; one that is present but malformed throws, even
    // with a default given.
    EXPECT_THROW(_XmlHelper::GetInt(node, "half", 9), XmlError);
    EXPECT_THROW(_XmlHelper::GetEnum<E_ROTATION_DIR>(node, "half"), XmlError);
}

}  // namespace
