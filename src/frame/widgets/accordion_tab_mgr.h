// A row of tabs of which the selected one is wide. Its tabs are its children, and their ids count from 0.
#pragma once

#include "frame/widgets/accordion_bt_ctr.h"

/// The theme's `accordion` element makes one.
class uAccordionTabMgr : public Component {
public:
    /// The callback runs for a click, not for `SelectAccTab`.
    void InitTabMgr(OnClickTab_Delegate aCallback) { onClickCallback = std::move(aCallback); }
    void SelectAccTab(int aiID, bool abImmediate);
    void EnableButton(int aiIndex, bool abEnable);
    int GetTabCount() const { return static_cast<int>(mAccodions.size()); }
    void OnClick_ChildTab(int aiID);
    /// Lays out a bar that has not been shown yet; does nothing to a running one.
    void Reposition_ForEditor();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    using Tabs = std::vector<Ref<iAccordionBT>>;

    Tabs ChildTabs() const;
    void LayOut(const Tabs& aTabs, void (iAccordionBT::*aResize)()) const;

    /// Each tab begins where the one before it ends.
    bool _Align = false;

    Tabs mAccodions;
    bool mbRunning = false, mbNeedPositionUpdate = false;
    int mSelID = 0;
    OnClickTab_Delegate onClickCallback;

    FIELDS(_Align);
};
