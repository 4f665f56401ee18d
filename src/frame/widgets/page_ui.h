// The arrows and dots under a paged list. Its owner fills the page.
#pragma once

#include "platform/anim/tween.h"
#include "platform/scene/templates.h"

class Collider;
class Grid;
class Sprite;
class Table;

/// The theme's `pager` element makes one.
class uPageUI : public Component {
public:
    /// Goes to the first page without calling back; `ShowCurrentPage` does that.
    void Initialized(int aiItemCount, int aiViewCount, Callback<void(int)> aCallback);
    /// From now on a change is announced at once, with the old and the new page, and shown that much later.
    void SetDirection(Callback<void(int, int)> aCallback, float afSeconds);

    // False when there is no such page.
    bool LeftPage(bool abSound);
    bool RightPage(bool abSound);
    bool MovePage(int aiPageIndex);

    void Onclick_Left() { LeftPage(true); }
    void Onclick_Right() { RightPage(true); }
    void ShowCurrentPage();
    void ShowPageButton(bool abActive);

    int CurrentPage() const { return miPageIndex; }
    int MaxPage() const { return miMaxPageCount; }

private:
    struct PageDisplay {
        Ref<SceneObject> _ObjRoot, _ObjOn, _ObjOff;
    };

    void ShowSymbols();
    void AddSymbol();
    void ChangePage(int aiPageIndex, bool abSound);
    void UpdatePage(int aiPageIndex);
    Routine UpdateDrictionPage(int aiPageIndex);
    int Clamped(int aiPageIndex) const { return std::max(0, std::min(aiPageIndex, miMaxPageCount - 1)); }
    void ShowArrows();
    void ShowLeftPageButton(bool abShow) { FadeArrow(leftTween, _SpriteListLeft, _ColliderLeft, abShow); }
    void ShowRightPageButton(bool abShow) { FadeArrow(rightTween, _SpriteListRight, _ColliderRight, abShow); }
    static void FadeArrow(Tween& aFade, const Ref<Sprite>& aSprite, const Ref<Collider>& aCollider, bool abShow);

    OptionalRef<SceneObject> _ObjButtonRoot;
    Ref<Sprite> _SpriteListLeft, _SpriteListRight;
    Ref<Collider> _ColliderLeft, _ColliderRight;
    OptionalRef<Grid> _mGrid;
    OptionalRef<Table> _mTable;
    /// It has the children "On" and "Off".
    Template _ObjPageSymbol;
    float _mDirectionTime = 0;
    bool _mbUseDriction = false;

    std::vector<PageDisplay> _ObjPageSymbolList;
    int miMaxPageCount = 0, miPageIndex = 0, miViewCount = 0;
    Tween leftTween, rightTween;
    Callback<void(int)> mCallback;
    Callback<void(int, int)> mDrictionCallBack;

    FIELDS(_ObjButtonRoot, _SpriteListLeft, _SpriteListRight, _ColliderLeft, _ColliderRight, _mGrid, _mTable,
           _ObjPageSymbol, _mDirectionTime, _mbUseDriction);
    HANDLERS(Onclick_Left, Onclick_Right);
};
