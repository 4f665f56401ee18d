/*
 * Builds tutorial actions from data entries and plays them in groups. CreateAction picks the class
 * for an entry and gives null when none fits; Add takes that null and answers false, so the result
 * can be handed straight over. A group owns its units and passes Start, Update and Complete on to
 * them in the order they were added.
 */
#include "tutorial/base_action.h"

#include "frame/log/debug.h"
#include "tutorial/actions.h"

bool uGroupAction::Add(std::unique_ptr<ActionUnit> aUnit) {
    if (!aUnit) return false;
    _mUnits.push_back(std::move(aUnit));
    return true;
}

void uGroupAction::Start() {
    for (const auto& unit : _mUnits) unit->Start();
}

bool uGroupAction::Update(float aElapsed) {
    // The search stops at the first unit that is done, so the units after it get no update in that
    // frame. An empty group is never done.
    return std::ranges::any_of(_mUnits, [&](const auto& unit) { return unit->Update(aElapsed); });
}

void uGroupAction::Complete() {
    for (const auto& unit : _mUnits) unit->Complete();
}

uBaseAction::uBaseAction(Ref<uTutorialUI> aUI, const uActionData& aData)
    : Index(aData.Index),
      AnchorType(static_cast<AnchorTypes>(aData.anchorType)),
      Position(aData.posX, aData.posY),
      _mUI(std::move(aUI)) {}

std::unique_ptr<uBaseAction> uBaseAction::CreateAction(const Ref<uTutorialUI>& aUI, const uActionData& aData) {
    switch (static_cast<ActionTypes>(aData.actionType)) {
        case ActionTypes::Highlight: return std::make_unique<uHighlightAction>(aUI, aData);
        case ActionTypes::MessageBox: return std::make_unique<uMessageBoxAction>(aUI, aData);
        case ActionTypes::ToolTip: return std::make_unique<uToolTipAction>(aUI, aData);
        case ActionTypes::Resource: return std::make_unique<uResourceAction>(aUI, aData);
        case ActionTypes::Enable: return std::make_unique<uEnableAction>(aUI, aData);
        case ActionTypes::Disable: return std::make_unique<uDisableAction>(aUI, aData);
        case ActionTypes::Lock: return std::make_unique<uLockAction>(aUI, aData);
        case ActionTypes::Function:
            // The function is chosen by name. One that ParseEnum does not know leaves the switch
            // and ends at the null below, as does an action type outside 1 to 8.
            if (const auto function = ParseEnum<uFunctionAction::FuncTypes>(aData.objectName))
                return std::make_unique<uFunctionAction>(aUI, aData, *function);
            Debug::LogWarning("@@ Unknown tutorial function : " + aData.objectName);
    }
    return nullptr;
}
