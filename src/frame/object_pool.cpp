/*
 * Recycles scene objects through linked free lists, one per name plus a single unnamed one. Taking
 * pops a list's head or, when the list is empty, instantiates an object and has `Adopt` give it a
 * callback to this pool. Returning the item runs that callback, which hides the object, moves it
 * under the pool's parent and pushes it on its list. `Initialize` supplies that parent, so it
 * belongs before the first return.
 */
#include "frame/object_pool.h"

#include "frame/log/debug.h"
#include "net/cdn/asset_bundle_manager.h"
#include "platform/scene/templates.h"

void uObjectPoolItem::InitObjectPool(std::string astrPrefabName, NamedReturnPath aReturnPath) {
    mPrefabName = std::move(astrPrefabName);
    mReturnObjectPoolDic = std::move(aReturnPath);
    mbIsPooled = true;
}

void uObjectPoolItem::InitObjectPool(ReturnPath aReturnPath) {
    mReturnObjectPoolList = std::move(aReturnPath);
    mbIsPooled = true;
}

void uObjectPoolItem::ReturnObjectPool() {
    // The key picks the way back: a name leads to that name's list, an empty one to the single
    // list. With its pool gone the callback tests false, so a pooled item falls through to be
    // destroyed, while one that was never set up stays as it is.
    if (mPrefabName.empty() && mReturnObjectPoolList) return mReturnObjectPoolList(this);
    if (!mPrefabName.empty() && mReturnObjectPoolDic) return mReturnObjectPoolDic(this, mPrefabName);
    if (!mbIsPooled) return;
    SetActive(false);
    Object()->Destroy();
}

void uObjectPoolItem::SetParent(const Ref<SceneObject>& aParent) {
    CheckTransform();
    mTrans->SetParent(aParent);
    mTrans->ResetLocalTransform();
}

// Changes `aHead` in place, so it needs the stored head and not a copy. After returns of A, B and
// C the list runs C, B, A; this hands out C and leaves B as head.
uMGRObjPoolBase::Item uMGRObjPoolBase::Pop(Item& aHead) {
    const Item item = aHead;
    if (!item) return {};
    aHead = std::exchange(item->Next, {});
    item->mbIsFree = false;
    item->SetActive(true);
    return item;
}

void uMGRObjPoolBase::Push(Item& aHead, const Item& aItem, const Ref<SceneObject>& aParent) {
    // Tests and marks in one step. Without it, a second return of the head would link the item to
    // itself and the list would never end.
    if (!aItem || aItem->Object()->IsDestroyPending() || std::exchange(aItem->mbIsFree, true)) return;
    aItem->SetActive(false);
    aItem->SetParent(aParent);
    aItem->Next = std::exchange(aHead, aItem);
}

void uMGRObjPoolBase::DestroyAll(Item& aHead) {
    for (; aHead; aHead = std::exchange(aHead->Next, {})) aHead->Object()->Destroy();
}

uMGRObjPoolBase::Item uMGRObjPoolBase::Adopt(const Ref<SceneObject>& aObject, const std::string& astrName) {
    if (!aObject) return {};
    const Item item = mFindItem(*aObject);
    if (!item) {
        Debug::LogError("uMGRPool : the template lacks the pooled component : " + aObject->Name());
        aObject->SetActive(false);
        aObject->Destroy();
        return {};
    }
    item->CheckTransform();
    if (astrName.empty()) {
        item->InitObjectPool({this, [this](Item aItem) { ReturnObjectPoolList(aItem); }});
    } else {
        item->InitObjectPool(astrName,
                             {this, [this](Item aItem, const std::string& aKey) { ReturnObjectPoolDic(aItem, aKey); }});
    }
    return item;
}

uMGRObjPoolBase::Item uMGRObjPoolBase::TakeNamed(const std::string& astrPrefab) {
    if (const Item item = Pop(mObjectPoolDic[astrPrefab])) return item;
    return Adopt(Instantiate(astrPrefab), astrPrefab);
}

uMGRObjPoolBase::Item uMGRObjPoolBase::TakeNamed(const std::string& astrBundleName, const std::string& astrAssetName) {
    // The key is the asset name alone; the bundle name matters only when an object has to be
    // created.
    if (const Item item = Pop(mObjectPoolDic[astrAssetName])) return item;
    const auto object =
        AssetBundleManager::InstantiateToAssetBundle<Ref<SceneObject>>(astrBundleName, astrAssetName, true);
    const Item item = Adopt(object, astrAssetName);
    if (!item)
        Debug::LogError("uMGRPool::GetObjectAtDic_AssetBundle Error : " + astrBundleName + " // " + astrAssetName);
    return item;
}

uMGRObjPoolBase::Item uMGRObjPoolBase::TakeSingle(const std::string& astrPrefab) {
    if (const Item item = Pop(mObjectPoolList)) return item;
    return Adopt(Instantiate(astrPrefab), "");
}

uMGRObjPoolBase::Item uMGRObjPoolBase::TakeSingle(const Ref<SceneObject>& aTemplate) {
    if (const Item item = Pop(mObjectPoolList)) return item;
    const Item item = Adopt(aTemplate ? aTemplate->Clone() : nullptr, "");
    // `Pop` activates a reused item, but a fresh copy may carry the template's inactive state.
    if (item) item->SetActive(true);
    return item;
}

void uMGRObjPoolBase::ReturnObjectPoolDic(Item aItem, const std::string& astrName) {
    ReturnObjectPoolDic(aItem, astrName, mTransPool);
}

void uMGRObjPoolBase::ReturnObjectPoolDic(Item aItem, const std::string& astrName, const Ref<SceneObject>& aParent) {
    Push(mObjectPoolDic[astrName], aItem, aParent);
}

void uMGRObjPoolBase::ReturnObjectPoolList(Item aItem) {
    ReturnObjectPoolList(aItem, mTransPool);
}

void uMGRObjPoolBase::ReturnObjectPoolList(Item aItem, const Ref<SceneObject>& aParent) {
    Push(mObjectPoolList, aItem, aParent);
}

void uMGRObjPoolBase::ClearObjectPoolDic() {
    for (auto& [name, head] : mObjectPoolDic) DestroyAll(head);
    // Items in use are on no list and keep their callback; a later return starts a new list for
    // its name.
    mObjectPoolDic.clear();
}

void uMGRObjPoolBase::ClearObjectPoolList() {
    DestroyAll(mObjectPoolList);
}

void uMGRObjPoolBase::Clear() {
    ClearObjectPoolDic();
    ClearObjectPoolList();
}
