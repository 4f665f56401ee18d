// The facade of the tool scenes: it answers queries from dummy data, and only logs commands.
#pragma once

#include "account/ui_controller.h"
#include "battle/model/champion.h"

class sMGRUIControllerForTool : public sMGRUIController {
public:
    static bool ServesScene(std::string_view astrSceneName);

    /// The tables must be ready: nothing refreshes the dummy data.
    void Initialized() override;
    // The argument is ignored, so the answer is 1 whichever value is asked for.
    int GetCraftCount(int) const override { return 1; }

    WebTicket CompleteEditDeck(int, int, const std::string&, const std::vector<int>&, const std::vector<int>&) override;
    void CraftCard(int, int, Action) override { Log("CraftCard"); }
    void UnLockSkillCard(int, Action) override { Log("UnLockSkillCard"); }
    WebTicket Matching_Rank() override { return Unsent("Matching_Rank"); }
    void BuyMartProduct(int aMartTID, ProductCallback aCallback, int) override;
    // Runs the callback before returning, with nothing fetched. A caller must therefore finish its
    // own setup before the call, not after it.
    void DailyCardList(Action aCallback) override { aCallback(); }
    void BuyDailyCard(int, int, Action aCallback) override { aCallback(); }
    WebTicket Req_MailList() override { return Unsent("Req_MailList"); }
    WebTicket ChageSkin(int, int) override { return Unsent("ChageSkin"); }
    WebTicket ChageChampSkin(int, int) override { return Unsent("ChageChampSkin"); }

    // Reads mChamp without a null check, so the champion must have been created before this is
    // called.
    int GetFirstUserID() const override { return mChamp->UserID(); }
    // Gives the same champion for whatever id is passed. The object stays owned by mChamp, so it
    // lasts no longer than this controller keeps it.
    Ref<uChampion> GetChampion(int) const override { return mChamp.get(); }
    Ref<uMinion> GetMinionByUID(int) const override;
    // Answers 0 for any actor, whereas GetFirstUserID gives the champion's own id. Code that
    // compares the two finds a match only when that id is 0 as well.
    int GetUserID(const uActorStatus&) const override { return 0; }
    void PickMulligan(const std::vector<int>& aCardList) override;
    void ConfirmMulligan(const std::vector<int>& aCardList) override;
    void SetDiceGauge(int aiDiceStep) override;
    void Buy(int aiItemTID) override;
    void Sell(int aiItemTID) override;
    void ShopClose() override { Log("ShopClose"); }
    void SelectSkillTarget(const uActorStatus&) override { Log("SelectSkillTarget"); }
    void CancelSkillTarget() override { Log("CancelSkillTarget"); }
    void PushOptionButton() override { Log("PushOptionButton"); }
    void PushLogButton() override { Log("PushLogButton"); }
    void PushEndTurnButton() override { Log("PushEndTurnButton"); }

protected:
    // Hands out a reference to the member itself, so later changes to DummyInventory show through
    // it and it must not outlive the controller.
    const ItemInventory& QueriedItems() const override { return DummyInventory; }

private:
    // The detail is optional because commands such as CraftCard log only their name and drop their
    // arguments.
    static void Log(std::string_view astrCommand, std::string_view astrDetail = {});
    /// Logs the command, and gives the ticket of no request.
    static WebTicket Unsent(std::string_view astrCommand);

    void CreateChampion();
    void CollectCards();
    void CollectChampions();

    std::unique_ptr<uChampion> mChamp;
    ItemInventory DummyInventory;
};
