/*
 * Holds the parser's parts that need no template: emptying the pools, the blank test and the error
 * log.
 */
#include "data/json_parser.h"

#include "frame/log/debug.h"
#include "platform/core/text.h"

void uMGRClassPoolDic::Clear() {
    for (const auto& [type, pool] : mPools) pool->Clear();
}

bool uJsonParser::IsBlank(std::string_view astrValue) {
    // Spaces alone count as empty too.
    return Trim(astrValue).empty();
}

void uJsonParser::LogUnreadable(std::string_view astrOwner, std::string_view astrType, const JsonError& aError) {
    Debug::LogError(Format("{0} // {1} : {2}", astrOwner, astrType, aError.what()));
}
