// What the battle's pooled records have in common.
#pragma once

#include "data/json_parser.h"
#include "frame/define.h"

/// What a field holds that the server has not sent.
inline constexpr int kNoValue = _DEFINE::siVoid_Value;

/// Gives a pooled record back, if there is one, and forgets it.
template <class T>
void GiveBack(std::shared_ptr<T>& aRecord) {
    if (const auto record = std::exchange(aRecord, nullptr)) record->ClearReturn();
}

template <class T>
void GiveBack(std::vector<std::shared_ptr<T>>& aRecords) {
    for (auto& record : aRecords) GiveBack(record);
    aRecords.clear();
}

/// A pooled record that goes back as it was constructed.
template <class T>
class uPooledRecord : public uCreationTemplate<T> {
public:
    void ClearReturn() override {
        GiveBackParts();
        static_cast<T&>(*this) = T();
        this->ReturnClassPool();
    }

protected:
    /// Gives back the pooled records that this one owns.
    virtual void GiveBackParts() {}
};
