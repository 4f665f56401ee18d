// Packets of the websocket path.
#pragma once

#include "net/records/web_record.h"

struct WSPacketBase {
    WebText msgType = {};
    int retCode = 0;

    FIELDS(msgType, retCode);
};

struct RankReq : WSPacketBase {
    double uid = 0;
    WebText vid = {};

    FIELDS_AFTER(WSPacketBase, uid, vid);
};
