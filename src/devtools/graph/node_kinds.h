// The kinds of node in a behaviour graph.
#pragma once

#include "devtools/graph/node.h"

class uStartNode : public uNode {
public:
    static std::unique_ptr<uStartNode> Create(float afX, float afY);
    std::unique_ptr<uNode> Copy() const override;
    E_NODE_TYPE GetNodeType() const override { return E_NODE_TYPE::eNT_START; }
    void Execute(uStateControl&) override {}
};

/// Compares the health that is left with a threshold.
class uHpRatioNode : public uNode {
public:
    enum class Comparison { Less, LessOrEqual, Greater, GreaterOrEqual };

    static std::unique_ptr<uHpRatioNode> Create(float afX, float afY);
    std::unique_ptr<uNode> Copy() const override;
    E_NODE_TYPE GetNodeType() const override { return E_NODE_TYPE::eNT_CHECK; }
    void Execute(uStateControl& aState) override;

    float mfHpRatio = 0;
    Comparison mOpType = Comparison::Less;
};

class uRandomNode : public uNode {
public:
    static std::unique_ptr<uRandomNode> Create(float afX, float afY);
    std::unique_ptr<uNode> Copy() const override;
    E_NODE_TYPE GetNodeType() const override { return E_NODE_TYPE::eNT_CHECK; }
    void Execute(uStateControl& aState) override;

    /// The chance of "Yes", in percent.
    float mfRandom = 0;
};

/// Takes its outputs in turn, and starts again when another phase node has run in between.
class uPhaseNode : public uNode {
public:
    static std::unique_ptr<uPhaseNode> Create(float afX, float afY);
    std::unique_ptr<uNode> Copy() const override;
    E_NODE_TYPE GetNodeType() const override { return E_NODE_TYPE::eNT_CHECK; }
    void Execute(uStateControl& aState) override;
};

class uSkillNode : public uNode {
public:
    static std::unique_ptr<uSkillNode> Create(float afX, float afY);
    std::unique_ptr<uNode> Copy() const override;
    E_NODE_TYPE GetNodeType() const override { return E_NODE_TYPE::eNT_ACTION; }
    void Execute(uStateControl& aState) override;

    int miSkillIndex = 0;
};
