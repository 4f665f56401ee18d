// One target of a battle-log entry, as it stood when the entry was made.
#pragma once

#include "battle/model/actor_status.h"
#include "battle/model/card_status.h"
#include "frame/class_pool.h"

NAMED_ENUM(E_LOG_TARGET, eLT_NONE, eLT_MINION, eLT_CHAMP, eLT_CARD);
NAMED_ENUM(E_LOG_STICKER, eLS_NONE, eLS_DAMAGE, eLS_HEAL, eLS_DEAD);

class uTargetLog : public uClassPoolParent<uTargetLog> {
public:
    /// Also cuts a `CallbackCardStatusCopy` that a champion still holds, if it was bound to this record.
    void ClearReturn() override {
        GiveBack(mCardStatus);
        GiveBack(mActorStatus);
        *this = uTargetLog();
        ReturnClassPool();
    }

    /// A drawn card has become known. The line owns the status.
    void CallbackCardStatusCopy(std::shared_ptr<uCardStatus> aCardStatus) {
        GiveBack(mCardStatus);
        mCardStatus = std::move(aCardStatus);
        miTableID = mCardStatus->tid;
    }

    E_LOG_TARGET meLogTargetType = E_LOG_TARGET::eLT_NONE;
    /// A card's TID, a champion's skin, or the back of a card that is not known.
    int miTableID = -1;
    std::string mstrNickName;
    std::shared_ptr<uCardStatus> mCardStatus;
    std::shared_ptr<uActorStatus> mActorStatus;
    E_LOG_STICKER meLogStickerType = E_LOG_STICKER::eLS_NONE;
    int miStickerValue = -1;
};
