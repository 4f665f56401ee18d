// Pools of plain records that the battle makes in large numbers.
#pragma once

#include <memory>

#include "platform/core/callback.h"

template <class T>
class uMGRClassPool;

/// Base of a pooled record `T`. Whoever holds one after its return sees it reset and used again.
template <class T>
class uClassPoolParent : public Tracked, public std::enable_shared_from_this<T> {
public:
    using ReturnPath = Callback<void(const std::shared_ptr<T>&)>;

    uClassPoolParent() = default;
    /// A copy belongs to no pool, and an assignment leaves a record in its own.
    uClassPoolParent(const uClassPoolParent&) : Tracked(), std::enable_shared_from_this<T>() {}
    uClassPoolParent& operator=(const uClassPoolParent&) { return *this; }
    virtual ~uClassPoolParent() = default;

    /// Resets the fields, then calls `ReturnClassPool`. The only way in which users release a record.
    virtual void ClearReturn() {}

    void InitClassPool(ReturnPath aReturnPath) { mReturnClassPoolList = std::move(aReturnPath); }
    /// Callbacks and routines bound to the record end here. A second return while it is free is ignored.
    void ReturnClassPool() {
        RenewRefs();
        if (mReturnClassPoolList) mReturnClassPoolList(this->shared_from_this());
    }

private:
    friend class uMGRClassPool<T>;

    std::shared_ptr<T> Next;
    ReturnPath mReturnClassPoolList;
    bool mbIsFree = false;
};

class uMGRClassPoolParent : public Tracked {
public:
    uMGRClassPoolParent() = default;
    uMGRClassPoolParent(const uMGRClassPoolParent&) = delete;
    virtual ~uMGRClassPoolParent() = default;
    virtual void Clear() = 0;
};

/// Owns the free records, newest first. Records in use may outlive it.
template <class T>
class uMGRClassPool final : public uMGRClassPoolParent {
public:
    ~uMGRClassPool() override { ClearClassPoolList(); }

    std::shared_ptr<T> GetClassAtList() {
        if (std::shared_ptr<T> record = Pop()) return record;
        auto record = std::make_shared<T>();
        record->InitClassPool({this, &uMGRClassPool::ReturnClassPoolList});
        return record;
    }

    void ReturnClassPoolList(const std::shared_ptr<T>& aRecord) {
        if (std::exchange(aRecord->mbIsFree, true)) return;
        aRecord->Next = std::exchange(mPoolClassList, aRecord);
    }

    void ClearClassPoolList() {
        while (Pop()) {
        }
    }
    void Clear() override { ClearClassPoolList(); }

private:
    std::shared_ptr<T> Pop() {
        std::shared_ptr<T> head = std::move(mPoolClassList);
        if (!head) return nullptr;
        mPoolClassList = std::move(head->Next);
        head->mbIsFree = false;
        return head;
    }

    std::shared_ptr<T> mPoolClassList;
};
