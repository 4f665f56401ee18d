// The mail box.
#pragma once

#include "events/mail/post_slot.h"
#include "frame/popup/base_popup.h"
#include "net/records/product_content.h"

class PostUIManager {
public:
    virtual void OpenMailReward(const std::string& astrMessage) = 0;
    virtual void OpenMailRandomRewardPopUp(int aBoxTID, const std::vector<ProductContent>& aProducts) = 0;
    virtual void ClosePostUI() = 0;
    virtual void UpdateUI() = 0;

protected:
    ~PostUIManager() = default;
};

class uPostUI : public uBasePopup, public MailSlotManager {
public:
    void SetManager(Ref<PostUIManager> aManager);
    void InitPacketHandler();
    void ClearPacketHandler();
    bool OneTimePopup() const override { return false; }
    void Open() override;
    void Close() override;

    void ReciveMail(int aiMailID) override;
    void RemoveMail(std::shared_ptr<MailContent> aMail) override;
    void UpdateMailList();
    /// After the cells' own updates, so that a cell sees its mail at exactly 0 seconds, and takes it off the list.
    void OnLateUpdate() override;

private:
    void Ack_MailList(const std::string& astrJson);
    void Ack_Mail_Recive(const std::string& astrJson);
    void OnClick_Close() { Close(); }

    Ref<SceneObject> mObjEmpty, mObjScrollView;
    Ref<RecyclingGrid> grid;
    std::vector<std::shared_ptr<MailContent>> mails;
    Ref<PostUIManager> mManager;
    /// The game time of the last request for the list; 0 for none.
    double mopenTime = 0;

    FIELDS(mObjEmpty, mObjScrollView, grid);
    HANDLERS(OnClick_Close);
};
