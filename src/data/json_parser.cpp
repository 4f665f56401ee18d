#include "data/json_parser.h"

#include "platform/core/text.h"

void uMGRClassPoolDic::Clear() {
    for (const auto& [type, pool] : mPools) pool->Clear();
}

bool uJsonParser::IsBlank(std::string_view astrValue) {
    return Trim(astrValue).empty();
}
