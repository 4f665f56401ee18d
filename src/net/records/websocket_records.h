// Packets of the websocket path.
#pragma once

#include "net/records/web_record.h"

struct WSPacketBase {
    WebText msgType = {};  ///< The record's class name, written by the sender.
    int retCode = 0;

    FIELDS(msgType, retCode);
};

struct reqRegisterMe : WSPacketBase {
    double uid = 0;
    WebText vid = {};
    WebText platformName = {};
    WebText platformID = {};
    WebText nickName = {};

    FIELDS_AFTER(WSPacketBase, uid, vid, platformName, platformID, nickName);
};

struct ackRegisterMe : WSPacketBase {};

struct RankReq : WSPacketBase {
    double uid = 0;
    WebText vid = {};

    FIELDS_AFTER(WSPacketBase, uid, vid);
};
