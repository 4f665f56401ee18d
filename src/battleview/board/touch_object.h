// What a touch on the board can reach: actors, cells and the shop.
#pragma once

#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"

NAMED_ENUM(E_OBJECT_TYPE, eOT_NONE, eOT_CELL, eOT_CHAMPION, eOT_MINION, eOT_SHOP);

class iTouchObject {
public:
    /// A cell's id, a champion's user id, a minion's uid, or -1.
    virtual int GetObjectIndex() const = 0;
    virtual E_OBJECT_TYPE GetObjectType() const = 0;
    virtual void SetTouchSelect(bool abFlag) = 0;

protected:
    ~iTouchObject() = default;
};

using TouchObjectList = std::vector<Ref<iTouchObject>>;
