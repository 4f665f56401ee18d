// The return codes of the network library. Those of the web API are the rows of the error table.
#pragma once

// Plain named integers without behaviour: zero is the one success value, and each other constant
// is positive and marks an error, so a comparison with zero tells the two apart. The values are
// all distinct and known at compile time, so they can serve together as the case labels of one
// switch.
struct ReturnCodeDefine {
    static constexpr int ZEB_NETWORK_SUCCESS = 0;
    static constexpr int ERR_DISCONNECT = 400;
    static constexpr int ERR_INVALID_URI = 401;
    static constexpr int ERR_UNKNOWN = 500;
    static constexpr int ERR_LIMIT_TIME_REJOIN = 1001;
    static constexpr int ERR_BLOCK_USER = 1002;
    static constexpr int ERR_DO_NOT_HAVE_BUILD_ID = 1003;
    static constexpr int ERR_NOT_FOUND_TABLE_BUILD = 1004;
    static constexpr int ERR_NOT_LOAD_BUILD_IN_PROFILE = 1005;
    static constexpr int ERR_NOT_FOUND_TYPE_BUILD = 1006;
    static constexpr int ERR_INVALID_BUILD_TYPE = 1007;
    static constexpr int ERR_NOT_FOUND_NEXT_BUILD = 1008;
    static constexpr int ERR_NOT_FOUND_USER_STRUCT = 1009;
    static constexpr int ERR_NOT_DEV_BUILD_TYPE = 1010;
    static constexpr int ERR_NOT_START_STRUCT_BUILD = 1011;
    static constexpr int ERR_NOT_MAKE_DOUBLE_BUILD = 1012;
    static constexpr int ERR_RECV_VID_NULL = 1013;
    static constexpr int ERR_CDN_NOT_LOAD_FILE = 1101;
};
