#include "devtools/graph/node_kinds.h"

#include "platform/core/random.h"

namespace {

constexpr float kNodeWidth = 100, kNodeHeight = 50;
constexpr int kYes = 0, kNo = 1;

template <class Kind>
std::unique_ptr<Kind> Make(std::string name, float x, float y, std::initializer_list<const char*> outputs) {
    auto node = std::make_unique<Kind>();
    node->Init(std::move(name), {x, y, kNodeWidth, kNodeHeight});
    for (const char* label : outputs) node->mConnectorList.push_back(uNodeConnector::Create(node.get(), label));
    return node;
}

/// Copies what every kind has.
template <class Kind>
std::unique_ptr<Kind> CopyFrame(const Kind& original) {
    auto node = std::make_unique<Kind>();
    node->Init(original.name, original.mRect);
    for (const uNodeConnector& output : original.mConnectorList)
        node->mConnectorList.push_back(output.Copy(node.get()));
    return node;
}

}  // namespace

std::unique_ptr<uStartNode> uStartNode::Create(float afX, float afY) {
    return Make<uStartNode>("Start", afX, afY, {"Connect"});
}

std::unique_ptr<uNode> uStartNode::Copy() const {
    return CopyFrame(*this);
}

std::unique_ptr<uHpRatioNode> uHpRatioNode::Create(float afX, float afY) {
    return Make<uHpRatioNode>("HpRatio", afX, afY, {"Yes", "No"});
}

std::unique_ptr<uNode> uHpRatioNode::Copy() const {
    auto copy = CopyFrame(*this);
    copy->mfHpRatio = mfHpRatio;
    copy->mOpType = mOpType;
    return copy;
}

void uHpRatioNode::Execute(uStateControl& aState) {
    const float ratio = aState.GetHpRatio();
    const std::array holds = {ratio<mfHpRatio, ratio <= mfHpRatio, ratio> mfHpRatio, ratio >= mfHpRatio};
    const auto comparison = static_cast<size_t>(mOpType);
    if (comparison < holds.size()) Execute_Output(aState, holds[comparison] ? kYes : kNo);
}

std::unique_ptr<uRandomNode> uRandomNode::Create(float afX, float afY) {
    return Make<uRandomNode>("Random", afX, afY, {"Yes", "No"});
}

std::unique_ptr<uNode> uRandomNode::Copy() const {
    auto copy = CopyFrame(*this);
    copy->mfRandom = mfRandom;
    return copy;
}

void uRandomNode::Execute(uStateControl& aState) {
    Execute_Output(aState, Random::Range(0.0f, 100.0f) < mfRandom ? kYes : kNo);
}

std::unique_ptr<uPhaseNode> uPhaseNode::Create(float afX, float afY) {
    return Make<uPhaseNode>("Phase", afX, afY, {"0"});
}

std::unique_ptr<uNode> uPhaseNode::Copy() const {
    return CopyFrame(*this);
}

void uPhaseNode::Execute(uStateControl& aState) {
    const int following = aState.GetValue("Order", 0) + 1;
    const bool goesOn = aState.GetValue("Phase", 0) == GetInstanceID() && following < std::ssize(mConnectorList);
    const int order = goesOn ? following : 0;
    aState.SetValue("Phase", GetInstanceID());
    aState.SetValue("Order", order);
    Execute_Output(aState, order);
}

std::unique_ptr<uSkillNode> uSkillNode::Create(float afX, float afY) {
    return Make<uSkillNode>("Skill", afX, afY, {"Next"});
}

std::unique_ptr<uNode> uSkillNode::Copy() const {
    auto copy = CopyFrame(*this);
    copy->miSkillIndex = miSkillIndex;
    return copy;
}

void uSkillNode::Execute(uStateControl& aState) {
    aState.UseSkill(miSkillIndex);
    if (!mConnectorList.empty() && mConnectorList.front().mConnectNode) aState.SetLastUseNode(this);
}
