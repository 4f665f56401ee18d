// The one JSON parser of the game. Battle records come from pools, at any depth.
#pragma once

#include <typeindex>
#include <unordered_map>

#include "frame/class_pool.h"
#include "platform/core/json.h"
#include "platform/core/type_name.h"

class uMGRClassPoolDic {
public:
    /// Made at the first request.
    template <class T>
    uMGRClassPool<T>& GetMGRClassPool() {
        auto& pool = mPools[typeid(T)];
        if (!pool) pool = std::make_unique<uMGRClassPool<T>>();
        return static_cast<uMGRClassPool<T>&>(*pool);
    }

    /// Empties every pool. The pools themselves stay, so records in use still find their way back.
    void Clear();

private:
    std::unordered_map<std::type_index, std::unique_ptr<uMGRClassPoolParent>> mPools;
};

class uJsonParser {
public:
    /// Null for an empty text or "null". Throws `JsonError`. `T` may be a list.
    template <class T>
    static std::shared_ptr<T> Deserialize(std::string_view astrValue) {
        return IsBlank(astrValue) ? nullptr : FromJson<std::shared_ptr<T>>(astrValue);
    }

    /// Null for a text that cannot be read, which is logged under the name of whoever asked.
    template <class T>
    static std::shared_ptr<T> DeserializeOrLog(std::string_view astrValue, std::string_view astrOwner) {
        try {
            return Deserialize<T>(astrValue);
        } catch (const JsonError& error) {
            LogUnreadable(astrOwner, TypeName<T>(), error);
            return nullptr;
        }
    }

    /// A pooled record to fill by hand.
    template <class T>
    static std::shared_ptr<T> GetJsonClass() {
        return PoolOf<T>().GetClassAtList();
    }
    template <class T>
    static void ClearJsonClass() {
        PoolOf<T>().Clear();
    }
    /// Empties the pools of all types.
    static void Clear() { mMGRClassPoolDic.Clear(); }

private:
    static bool IsBlank(std::string_view astrValue);
    static void LogUnreadable(std::string_view astrOwner, std::string_view astrType, const JsonError& aError);

    template <class T>
    static uMGRClassPool<T>& PoolOf() {
        static uMGRClassPool<T>& pool = mMGRClassPoolDic.GetMGRClassPool<T>();
        return pool;
    }

    static inline uMGRClassPoolDic mMGRClassPoolDic;
};

/// Base of a record that the parser draws from its pool. Deriving from it is all the set-up there is;
/// a field that nests one is a `std::shared_ptr`.
template <class T>
class uCreationTemplate : public uClassPoolParent<T> {
public:
    static std::shared_ptr<T> NewForJson() { return uJsonParser::GetJsonClass<T>(); }
};
