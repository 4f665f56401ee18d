/*
 * Keeps one tab of a row wide and places the others around it. A selection starts the tabs'
 * animations and raises a flag, and OnLateUpdate then lays the row out each frame until no tab is
 * animating.
 */
#include "frame/widgets/accordion_tab_mgr.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uAccordionTabMgr);

uAccordionTabMgr::Tabs uAccordionTabMgr::ChildTabs() const {
    Tabs tabs;
    for (const auto& child : Object()->Children()) {
        if (const auto tab = child->GetComponent<iAccordionBT>()) tabs.push_back(tab);
    }
    return tabs;
}

void uAccordionTabMgr::OnCreate() {
    // Must come before mbRunning is set, after which this call does nothing.
    Reposition_ForEditor();
    mbRunning = true;
    mAccodions = ChildTabs();
    for (int id = 0; id < GetTabCount(); ++id)
        mAccodions[id]->InitTabCtrl(id, {this, &uAccordionTabMgr::OnClick_ChildTab});
}

void uAccordionTabMgr::SelectAccTab(int aiID, bool abImmediate) {
    mSelID = aiID;
    mbNeedPositionUpdate = true;
    for (int id = 0; id < GetTabCount(); ++id) {
        // A disabled tab is left alone, as folding it would replace its disabled look; the
        // selected one is expanded regardless.
        if (id == aiID || mAccodions[id]->isEnable()) mAccodions[id]->ExpandButton(id == aiID, abImmediate);
    }
}

void uAccordionTabMgr::EnableButton(int aiIndex, bool abEnable) {
    if (aiIndex >= 0 && aiIndex < GetTabCount()) mAccodions[aiIndex]->EnableButton(abEnable);
}

void uAccordionTabMgr::OnClick_ChildTab(int aiID) {
    SelectAccTab(aiID, false);
    onClickCallback(mSelID);
}

void uAccordionTabMgr::OnLateUpdate() {
    if (!mbNeedPositionUpdate) return;
    LayOut(mAccodions, &iAccordionBT::TabSizeUpdate);
    mbNeedPositionUpdate = std::ranges::any_of(mAccodions, [](const auto& tab) { return tab->isAni(); });
}

void uAccordionTabMgr::Reposition_ForEditor() {
    if (!mbRunning) LayOut(ChildTabs(), &iAccordionBT::TabSizeUpdate_ForEditor);
}

void uAccordionTabMgr::LayOut(const Tabs& aTabs, void (iAccordionBT::*aResize)()) const {
    const iAccordionBT* previous = nullptr;
    for (const auto& tab : aTabs) {
        (*tab.*aResize)();
        // The previous tab has its new width by now, so a tab that grows pushes all later ones
        // along in the same pass.
        if (_Align && previous) tab->SetPos(previous->GetWldEndPosX());
        previous = tab.Get();
    }
}
