// A behaviour graph: nodes whose outputs lead to other nodes, and the asset that holds them.
#pragma once

#include <deque>

#include "devtools/graph/state_control.h"

namespace _DEFINE::Node {

inline constexpr float sfKnobSize = 20;

enum class E_NODE_TYPE { eNT_START, eNT_CHECK, eNT_ACTION };
/// The context menu of a graph editor.
enum class E_MENU_TYPE { eMT_DELETE, eMT_PHASE, eMT_RANDOM, eMT_HPRATIO, eMT_SKILL };

}  // namespace _DEFINE::Node

using _DEFINE::Node::E_NODE_TYPE;

/// One output of a node.
struct uNodeConnector {
    static uNodeConnector Create(Ref<uNode> aBody, std::string astrName);
    /// With the same label and knob, and no target.
    uNodeConnector Copy(Ref<uNode> aBody) const;

    /// Puts the knob on the node's right edge, level with the label, whose box is counted from the node.
    void SetRect(const Rect& aLabelRect);
    const Rect& GetKnob() const { return mRect; }

    Ref<uNode> mBody = {};
    /// Empty also when the target has been deleted.
    Ref<uNode> mConnectNode = {};
    std::string mstrName = {};
    Rect mRect = {};
};

class uNode : public Tracked {
public:
    virtual ~uNode() = default;

    /// Without links.
    virtual std::unique_ptr<uNode> Copy() const = 0;
    virtual E_NODE_TYPE GetNodeType() const = 0;
    virtual void Execute(uStateControl& aState) = 0;

    void Init(std::string astrName, const Rect& aRect);
    static void Delete(std::unique_ptr<uNode>& aNode) { aNode.reset(); }
    /// Never 0.
    int GetInstanceID() const { return miInstanceID; }

    /// Goes on after an action.
    void Next(uStateControl& aState) { Execute_Output(aState, 0); }
    void Execute_Output(uStateControl& aState, int aiIndex);

    Rect GetRectWithKnob() const;
    uNodeConnector* GetConnectorAtPos(Vector2 aPos);
    /// A link may close a loop only through an action, since evaluation stops there.
    static bool CanConnection(const uNodeConnector* aConnector, const Ref<uNode>& aNode);
    static void Connection(uNodeConnector* aConnector, const Ref<uNode>& aNode);

    std::string name;
    /// A deque, so that an editor can hold one output while it adds another.
    std::deque<uNodeConnector> mConnectorList;
    Rect mRect;

private:
    static bool CheckChildSelf(const Ref<uNode>& aCheckNode, const Ref<uNode>& aNode);

    static inline int siLastInstanceID = 0;

    int miInstanceID = ++siLastInstanceID;
};

class uNodeAsset {
public:
    /// The copy's links lead only to its own nodes.
    static std::unique_ptr<uNodeAsset> Copy(const uNodeAsset& aAsset);
    static void Delete(std::unique_ptr<uNodeAsset>& aAsset) { aAsset.reset(); }

    void Execute(uStateControl& aState);

    /// The first is the start. A deleted node leaves its place empty.
    std::vector<std::unique_ptr<uNode>> mNodeList;
};
