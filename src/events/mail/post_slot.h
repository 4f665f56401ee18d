// A line of the mail box.
#pragma once

#include "events/event_cells.h"
#include "net/records/mail_records.h"

class Button;

struct MailContent : IReuseCellData {
    explicit MailContent(const Mail& aMail);

    int mailID;
    int senderType;  ///< An `E_MAIL_SENDER_TYPE`, which says what `content` holds.
    std::string content;
    int itemType;   ///< An `E_MAIL_ITEM_TYPE`.
    int itemIndex;  ///< The TID of a box.
    int itemICnt;
    float remainSec;
};

class MailSlotManager {
public:
    virtual void ReciveMail(int aiMailID) = 0;
    /// By value: the cell that asks may be given another mail meanwhile.
    virtual void RemoveMail(std::shared_ptr<MailContent> aMail) = 0;

protected:
    ~MailSlotManager() = default;
};

class uPostSlot : public UIReuseScrollViewCell {
public:
    void SetManager(Ref<MailSlotManager> aManager) { mManager = std::move(aManager); }
    void UpdateData(const std::shared_ptr<IReuseCellData>& aData) override;
    int Index() const override { return mData ? mData->Index() : 0; }
    void SetMailSlot(std::shared_ptr<MailContent> aMail);
    void OnClick_MailSlot(int aiMailID) { mManager->ReciveMail(aiMailID); }
    void OnUpdate() override;

private:
    void ShowItem();

    Ref<SceneObject> mRoot;
    Ref<Label> LabelContent, LabeltemName, LabelRemainTime;
    Ref<Sprite> SpriteIcon;
    Ref<::Button> Button;
    std::shared_ptr<MailContent> mData;
    Ref<MailSlotManager> mManager;

    FIELDS(mRoot, LabelContent, LabeltemName, LabelRemainTime, SpriteIcon, Button);
    HANDLERS(OnClick_MailSlot);
};
