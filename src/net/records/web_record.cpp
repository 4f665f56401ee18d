#include "net/records/web_record.h"

namespace {

std::string& CurrentApplicationKey() {
    static std::string key = "7c1e52a4-93b8-4d60-a5f7-2e8b0c64d913";
    return key;
}

}  // namespace

const std::string& ApplicationKey() {
    return CurrentApplicationKey();
}

void SetApplicationKey(std::string key) {
    CurrentApplicationKey() = std::move(key);
}

std::string ReqBase::Json() const {
    return ToJson(*this);
}
