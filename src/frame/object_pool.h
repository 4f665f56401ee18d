// Pools of scene objects that are shown and hidden again and again.
#pragma once

#include <map>

#include "platform/scene/component.h"

/// What a pooled object does whatever its class.
class uObjectPoolItem : public Component {
public:
    using NamedReturnPath = Callback<void(Ref<uObjectPoolItem>, const std::string&)>;
    using ReturnPath = Callback<void(Ref<uObjectPoolItem>)>;

    void InitObjectPool(std::string astrPrefabName, NamedReturnPath aReturnPath);
    void InitObjectPool(ReturnPath aReturnPath);
    /// A second return while it is free is ignored. When its pool is gone, the object is destroyed.
    void ReturnObjectPool();

    void CheckTransform() { mTrans = Object(); }
    /// Also resets the local transform.
    void SetParent(const Ref<SceneObject>& aParent);

protected:
    Ref<SceneObject> mTrans;
    std::string mPrefabName;

private:
    friend class uMGRObjPoolBase;

    Ref<uObjectPoolItem> Next;
    NamedReturnPath mReturnObjectPoolDic;
    ReturnPath mReturnObjectPoolList;
    bool mbIsPooled = false, mbIsFree = false;
};

/// Base of a pooled component `T`.
template <class T>
class uObjectPoolParent : public uObjectPoolItem {};

/// What a pool does whatever its items' class. It owns the free objects only; those in use may outlive it.
class uMGRObjPoolBase : public Tracked {
public:
    uMGRObjPoolBase(const uMGRObjPoolBase&) = delete;

    /// Free objects wait under `aTransPool`.
    void Initialize(const Ref<SceneObject>& aTransPool) { mTransPool = aTransPool; }

    void ReturnObjectPoolDic(Ref<uObjectPoolItem> aItem, const std::string& astrName);
    void ReturnObjectPoolDic(Ref<uObjectPoolItem> aItem, const std::string& astrName, const Ref<SceneObject>& aParent);
    void ReturnObjectPoolList(Ref<uObjectPoolItem> aItem);
    void ReturnObjectPoolList(Ref<uObjectPoolItem> aItem, const Ref<SceneObject>& aParent);

    void ClearObjectPoolDic();
    void ClearObjectPoolList();
    void Clear();

protected:
    using Item = Ref<uObjectPoolItem>;
    using FindItem = Item (*)(SceneObject&);

    explicit uMGRObjPoolBase(FindItem aFindItem) : mFindItem(aFindItem) {}
    ~uMGRObjPoolBase() = default;

    Item TakeNamed(const std::string& astrPrefab);
    Item TakeNamed(const std::string& astrBundleName, const std::string& astrAssetName);
    Item TakeSingle(const std::string& astrPrefab);
    Item TakeSingle(const Ref<SceneObject>& aTemplate);

private:
    static Item Pop(Item& aHead);
    static void Push(Item& aHead, const Item& aItem, const Ref<SceneObject>& aParent);
    static void DestroyAll(Item& aHead);
    /// Makes a new object an item of the list of that name, or of the single list.
    Item Adopt(const Ref<SceneObject>& aObject, const std::string& astrName);

    FindItem mFindItem;
    std::map<std::string, Item> mObjectPoolDic;
    Item mObjectPoolList;
    Ref<SceneObject> mTransPool;
};

/// Hands out the object returned last, or a new one; empty when there is no such template. The taker places it.
template <class T>
class uMGRObjPool : public uMGRObjPoolBase {
public:
    uMGRObjPool() : uMGRObjPoolBase([](SceneObject& aObject) -> Item { return aObject.GetComponent<T>(); }) {}

    Ref<T> GetObjectAtDic(const std::string& astrPrefab) { return TakeNamed(astrPrefab).template As<T>(); }
    Ref<T> GetObjectAtDic_AssetBundle(const std::string& astrBundleName, const std::string& astrAssetName) {
        return TakeNamed(astrBundleName, astrAssetName).template As<T>();
    }
    Ref<T> GetObjectAtList(const std::string& astrPrefab) { return TakeSingle(astrPrefab).template As<T>(); }
    /// A new object is a copy of `aTemplate`, made active.
    Ref<T> GetObjectAtList(const Ref<SceneObject>& aTemplate) { return TakeSingle(aTemplate).template As<T>(); }
};
