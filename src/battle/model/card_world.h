// The registry of the minions and gimmicks on the board. It has the board place and remove their models.
#pragma once

#include "battle/model/units.h"
#include "frame/singleton.h"
#include "platform/core/ordered_map.h"

class uMinionControl;

/// Living minions by `E_CARD_RACE`, in the order first met.
using TribeCounts = OrderedMap<int, int>;

class sMGRCardWorld : public ObjectSingleton<sMGRCardWorld> {
public:
    /// The card that stands for an opponent's hidden minion.
    static constexpr int kHiddenMinionTID = 20010000;

    void Initialize() {}
    void Clear();

    const OrderedMap<int, std::shared_ptr<uMinion>>& GetMinionDic() const { return mMinionDic; }
    /// The living ones.
    int GetMinionCount(int aiUserID) const;
    Ref<uMinion> GetMinionByUID(int aiMinionUID) const { return mMinionDic.Get(aiMinionUID).get(); }
    Ref<uGimmick> GetGimmickByUID(int aiGimmickUID) const { return mGimmickDic.Get(aiGimmickUID).get(); }
    Ref<uMinion> GetMinionByCell_Alive(int aiCellID) const;
    Ref<uGimmick> GetGimmickByCell(int aiCellID) const;
    void GetTribeCount(int aiUserID, TribeCounts& aTribeCountDic) const;
    void GetTribeCount(int aiUserID, TribeCounts& aTribePlayerCountDic, TribeCounts& aTribeEnemyCountDic) const;

    /// In the model only; the minion takes over the status. Empty, and logged, for a missing status, an unknown card or
    /// a uid that is taken: then the status is still the caller's.
    Ref<uMinion> SummonMinion(int aiCardTID, int aiUserID, const std::shared_ptr<uActorStatus>& aActorStatus);
    /// Puts the model on the board, with its effect and sound.
    Ref<uMinionControl> SummonMinionControl(int aiCardTID, int aiUserID, int aiCellID, int aiMinionUID);
    void AppearMinion(int aiCardTID, int aiMinionUID);
    void HideMinion(int aiMinionUID) { AppearMinion(kHiddenMinionTID, aiMinionUID); }
    void UnsummonMinion(int aiMinionUID);
    /// An unknown card or a uid that is taken is logged and dropped.
    void SummonGimmick(int aiCardTID, int aiUserID, int aiCellID, int aiGimmickUID, int aiSkillDamage1,
                       int aiSkillDamage2);
    void UnsummonGimmick(int aiGimmickUID);

private:
    OrderedMap<int, std::shared_ptr<uMinion>> mMinionDic;
    OrderedMap<int, std::shared_ptr<uGimmick>> mGimmickDic;
};
