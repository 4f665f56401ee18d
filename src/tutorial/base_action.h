// What a tutorial is made of: actions, and the groups that play them together.
#pragma once

#include "platform/scene/component.h"
#include "tutorial/action_data.h"

class uTutorialUI;

class ActionUnit {
public:
    virtual ~ActionUnit() = default;

    /// Shows and arms it. A unit may be started again after `Complete`.
    virtual void Start() = 0;
    /// True when it is done.
    virtual bool Update(float aElapsed) = 0;
    /// Hides it and restores what it changed.
    virtual void Complete() = 0;
};

/// One step. It is done as soon as any of its units is.
class uGroupAction : public ActionUnit {
public:
    explicit uGroupAction(int aGroupIndex) : GroupIndex(aGroupIndex) {}

    /// False for no unit.
    bool Add(std::unique_ptr<ActionUnit> aUnit);

    void Start() override;
    bool Update(float aElapsed) override;
    void Complete() override;

    const int GroupIndex;

private:
    std::vector<std::unique_ptr<ActionUnit>> _mUnits;
};

class uBaseAction : public ActionUnit, public Tracked {
public:
    enum class AnchorTypes { Center, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom };
    /// The `actionType` of a file's entry.
    enum class ActionTypes { Highlight = 1, MessageBox, ToolTip, Resource, Enable, Disable, Lock, Function };

    /// Null for an unknown kind, and for a function that has no such name.
    static std::unique_ptr<uBaseAction> CreateAction(const Ref<uTutorialUI>& aUI, const uActionData& aData);

    uBaseAction(Ref<uTutorialUI> aUI, const uActionData& aData);

    virtual ActionTypes ActionType() const = 0;
    void Start() override {}
    bool Update(float /*aElapsed*/) override { return false; }
    void Complete() override {}

    const int Index;
    const AnchorTypes AnchorType;
    const Vector2 Position;

protected:
    float _mShowTime = -1;
    Ref<uTutorialUI> _mUI;
};

using AnchorTypes = uBaseAction::AnchorTypes;
