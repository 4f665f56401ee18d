#include "devtools/graph/node.h"

using _DEFINE::Node::sfKnobSize;

uNodeConnector uNodeConnector::Create(Ref<uNode> aBody, std::string astrName) {
    return {.mBody = std::move(aBody), .mstrName = std::move(astrName)};
}

uNodeConnector uNodeConnector::Copy(Ref<uNode> aBody) const {
    return {.mBody = std::move(aBody), .mstrName = mstrName, .mRect = mRect};
}

void uNodeConnector::SetRect(const Rect& aLabelRect) {
    const Rect& body = mBody->mRect;
    mRect = {body.x + body.width - sfKnobSize / 2, body.y + aLabelRect.y + (aLabelRect.height - sfKnobSize) / 2,
             sfKnobSize, sfKnobSize};
}

void uNode::Init(std::string astrName, const Rect& aRect) {
    name = std::move(astrName);
    mRect = aRect;
}

void uNode::Execute_Output(uStateControl& aState, int aiIndex) {
    aState.SetLastUseNode(nullptr);
    if (aiIndex < 0 || aiIndex >= std::ssize(mConnectorList)) return;
    if (const Ref<uNode> target = mConnectorList[aiIndex].mConnectNode) target->Execute(aState);
}

Rect uNode::GetRectWithKnob() const {
    return {mRect.x - sfKnobSize, mRect.y, mRect.width + 2 * sfKnobSize, mRect.height};
}

uNodeConnector* uNode::GetConnectorAtPos(Vector2 aPos) {
    const auto found =
        std::ranges::find_if(mConnectorList, [&](const uNodeConnector& each) { return each.GetKnob().Contains(aPos); });
    return found == mConnectorList.end() ? nullptr : &*found;
}

bool uNode::CanConnection(const uNodeConnector* aConnector, const Ref<uNode>& aNode) {
    return aConnector && aNode && aNode != aConnector->mBody && !CheckChildSelf(aConnector->mBody, aNode);
}

bool uNode::CheckChildSelf(const Ref<uNode>& aCheckNode, const Ref<uNode>& aNode) {
    if (!aNode || aNode->GetNodeType() == E_NODE_TYPE::eNT_ACTION) return false;
    return aNode == aCheckNode || std::ranges::any_of(aNode->mConnectorList, [&](const uNodeConnector& output) {
               return CheckChildSelf(aCheckNode, output.mConnectNode);
           });
}

void uNode::Connection(uNodeConnector* aConnector, const Ref<uNode>& aNode) {
    if (aConnector && aNode) aConnector->mConnectNode = aNode;
}

std::unique_ptr<uNodeAsset> uNodeAsset::Copy(const uNodeAsset& aAsset) {
    const auto& nodes = aAsset.mNodeList;
    auto copy = std::make_unique<uNodeAsset>();
    for (const auto& node : nodes) copy->mNodeList.push_back(node ? node->Copy() : nullptr);

    const auto copyOf = [&](const Ref<uNode>& original) -> Ref<uNode> {
        for (size_t i = 0; original && i < nodes.size(); ++i) {
            if (nodes[i].get() == &*original) return copy->mNodeList[i].get();
        }
        return nullptr;
    };
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (size_t j = 0; nodes[i] && j < nodes[i]->mConnectorList.size(); ++j)
            copy->mNodeList[i]->mConnectorList[j].mConnectNode = copyOf(nodes[i]->mConnectorList[j].mConnectNode);
    }
    return copy;
}

void uNodeAsset::Execute(uStateControl& aState) {
    if (!mNodeList.empty() && mNodeList.front()) mNodeList.front()->Execute_Output(aState, 0);
}
