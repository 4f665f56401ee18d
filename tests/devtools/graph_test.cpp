/*
 * Builds small decision graphs in memory and runs them against a recorded state. Checks choose one
 * of their outputs, and the skill at that output has the output's number, so the list of used
 * skills tells which way each run went. The graph's node list owns the nodes, while the tests keep
 * Refs to them.
 */
#include <gmock/gmock.h>

#include "devtools/graph/node_kinds.h"

namespace {

using testing::ElementsAre;

// Stands in for a fighter: a test sets the health ratio, and the skills used are kept in order.
struct RecordingState : uStateControl {
    float GetHpRatio() const override { return hpRatio; }
    int GetValue(std::string_view name, int fallback) const override {
        return values.contains(std::string(name)) ? values.at(std::string(name)) : fallback;
    }
    void SetValue(std::string_view name, int value) override { values[std::string(name)] = value; }
    void UseSkill(int skill) override { skills.push_back(skill); }
    void SetLastUseNode(Ref<uNode> node) override { last = std::move(node); }

    float hpRatio = 1;
    std::map<std::string, int> values;
    std::vector<int> skills;
    Ref<uNode> last;
};

class GraphTest : public testing::Test {
protected:
    template <class Kind>
    Ref<Kind> Add() {
        auto node = Kind::Create(10, 20);
        // The Ref is made before the move, since node is empty afterwards.
        const Ref<Kind> added(node.get());
        mGraph.mNodeList.push_back(std::move(node));
        return added;
    }
    /// Adds a node at an output of another.
    template <class Kind>
    Ref<Kind> After(const Ref<uNode>& from, size_t output = 0) {
        // An output one past the last is added on demand; a higher number would be out of range.
        if (output == from->mConnectorList.size()) from->mConnectorList.push_back(uNodeConnector::Create(from, ""));
        const Ref<Kind> added = Add<Kind>();
        uNode::Connection(&from->mConnectorList[output], added);
        return added;
    }
    /// Each output uses the skill of its own number.
    void AddSkills(const Ref<uNode>& from, int count) {
        for (int i = 0; i < count; ++i) After<uSkillNode>(from, i)->miSkillIndex = i;
    }
    std::vector<int> Run(uNodeAsset& graph, int times = 1) {
        for (int i = 0; i < times; ++i) graph.Execute(mState);
        // Hands over the recorded skills and empties the list, so each call returns only its own.
        return std::exchange(mState.skills, {});
    }

    uNodeAsset mGraph;
    Ref<uNode> mStart = Add<uStartNode>();
    RecordingState mState;
};

TEST_F(GraphTest, HealthIsComparedFourWays) {
    const auto check = After<uHpRatioNode>(mStart);
    check->mfHpRatio = 0.5f;
    AddSkills(check, 2);
    // Each list gives the output taken at ratios 0.4, 0.5 and 0.6 against 0.5, where output 0
    // means the comparison holds: less, less or equal, greater, greater or equal. The fifth value
    // is no known comparison, and no skill is used.
    const std::vector<int> outputs[] = {{0, 1, 1}, {0, 0, 1}, {1, 1, 0}, {1, 0, 0}, {}};
    for (int comparison = 0; comparison < std::ssize(outputs); ++comparison) {
        check->mOpType = static_cast<uHpRatioNode::Comparison>(comparison);
        for (const float ratio : {0.4f, 0.5f, 0.6f}) {
            mState.hpRatio = ratio;
            mGraph.Execute(mState);
        }
        EXPECT_EQ(std::exchange(mState.skills, {}), outputs[comparison]) << comparison;
    }
}

TEST_F(GraphTest, ChanceIsInPercent) {
    const auto chance = After<uRandomNode>(mStart);
    AddSkills(chance, 2);
    EXPECT_EQ(std::ranges::count(Run(mGraph, 100), 0), 0);
    chance->mfRandom = 30;
    // At 30 percent, 2000 runs should give about 600 with a standard deviation near 20, so a
    // margin of 100 hardly ever fails by chance.
    EXPECT_NEAR(std::ranges::count(Run(mGraph, 2000), 0), 600, 100);
}

TEST_F(GraphTest, PhasesTakeTurnsAndACopyIsAGraphOfItsOwn) {
    AddSkills(After<uPhaseNode>(mStart), 3);
    EXPECT_THAT(Run(mGraph, 5), ElementsAre(0, 1, 2, 0, 1));

    // The last node added is skill 2, so the turns then pass between skills 0 and 1.
    uNode::Delete(mGraph.mNodeList.back());
    const auto copy = uNodeAsset::Copy(mGraph);
    // Emptying the source before running the copy shows that the copy's connections lead to its
    // own nodes.
    mGraph.mNodeList.clear();
    EXPECT_THAT(Run(*copy, 4), ElementsAre(0, 1, 0));
    EXPECT_THAT(Run(mGraph), ElementsAre());
}

TEST_F(GraphTest, ALoopMustPassAnActionWhereEvaluationRests) {
    const auto first = After<uRandomNode>(mStart);
    const auto second = After<uHpRatioNode>(first, 1);
    const auto skill = After<uSkillNode>(second, 1);
    // Leading back to the start would close a loop of checks alone, with no skill at which a run
    // could stop. The loop through the skill to the first check is allowed.
    EXPECT_FALSE(uNode::CanConnection(&second->mConnectorList[0], mStart));
    EXPECT_FALSE(uNode::CanConnection(&skill->mConnectorList[0], skill));
    ASSERT_TRUE(uNode::CanConnection(&skill->mConnectorList[0], first));

    uNode::Connection(&skill->mConnectorList[0], first);
    EXPECT_THAT(Run(mGraph), ElementsAre(0));
    ASSERT_TRUE(mState.last);
    // The run stopped at the skill; going on from there passes both checks once and reaches the
    // same skill again.
    mState.last->Next(mState);
    EXPECT_THAT(mState.skills, ElementsAre(0));
}

TEST_F(GraphTest, AKnobSitsOnTheRightEdgeBesideItsLabel) {
    mStart->mConnectorList[0].SetRect({0, 16, 60, 30});
    // The node lies at 10, 20 and is 100 wide, so the knob is centred on its right edge at 110.
    // Its middle is at 20 + 16 + 15 = 51, halfway down the label, which puts its top at 41.
    EXPECT_EQ(mStart->mConnectorList[0].GetKnob(), (Rect{100, 41, 20, 20}));
    EXPECT_EQ(mStart->GetRectWithKnob(), (Rect{-10, 20, 140, 50}));
    EXPECT_TRUE(mStart->GetConnectorAtPos({115, 50}));
    EXPECT_FALSE(mStart->GetConnectorAtPos({95, 50}));
}

}  // namespace
