// An echo for trying the link; the web client does not route its reply.
#pragma once

#include "net/records/web_record.h"

struct MockUpAck : ReqBase {
    WebText echo_value = {};

    FIELDS_AFTER(ReqBase, echo_value);
};

struct MockUpReq : WebRequest<MockUpReq, MockUpAck, ReqBase> {
    static constexpr std::string_view kName = "MockUpReq";

    WebText mock_up_value = {};

    FIELDS_AFTER(ReqBase, mock_up_value);
};
