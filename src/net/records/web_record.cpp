/*
 * Keeps one application key for the whole process, empty until it is set, and writes a bare
 * `ReqBase` as JSON.
 */
#include "net/records/web_record.h"

namespace {

std::string& CurrentApplicationKey() {
    static std::string key;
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
