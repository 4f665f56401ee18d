// Both sides' tribes and their bonuses.
#pragma once

#include "battle/model/card_world.h"
#include "frame/popup/dummy_base_ui.h"

class Sprite;
class uDynamicImgFraction;

// The counts are a snapshot: a change on the board shows only after another `RefreshTribe`.
class uTribeUI : public uDummyBaseUI {
public:
    // Has to stay negative: `SetTribeInfoEnable` skips negative tribes, and would otherwise mark
    // the entries that were never filled.
    static constexpr int kNoTribe = -1;

    // One entry of a side's row, reused for whichever tribe falls on it at a refresh.
    struct uTribeInfo {
        /// The enabled face shows while the tribe's bonus applies.
        Ref<SceneObject> _Obj, _ObjEnable, _ObjDisable, _ObjSelect;
        Ref<Sprite> _SpriteEnableIcon, _SpriteEnableBack, _SpriteDisableIcon, _SpriteDisableBack;
        Ref<uDynamicImgFraction> _ImageNumber;
        // Set at run time and so not among the `FIELDS`. It is valid only while `_Obj` is active.
        int miTribe = kNoTribe;
        FIELDS(_Obj, _ObjEnable, _SpriteEnableIcon, _SpriteEnableBack, _ObjDisable, _SpriteDisableIcon,
               _SpriteDisableBack, _ImageNumber, _ObjSelect);
    };
    using Entries = std::vector<uTribeInfo>;

    UITYPE UIType() const override { return UITYPE::TRIBE_INFO; }
    /// That user's minions are the player's side.
    void Open(int aiUserID);
    // Opens again for the last user and selects the first tribe of the player's side, or the
    // enemy's first if the player has none.
    void Open() override;
    // Leaves counts and selection as they are; the next opening refreshes them.
    void Close() override { SetActive(false); }
    /// With `abRefreshDesc`, a selected tribe that has left the board is dropped.
    void RefreshTribe(int aiUserID, bool abRefreshDesc);
    // Ignores `kNoTribe` and the tribe already selected, so a click on an empty entry keeps the
    // current choice.
    void SelectTribe_Player(int aiTribe);
    void SelectTribe_Enemy(int aiTribe);

    static std::string GetTribeTitle(int aiTribe);
    static std::string GetTribeDesc(int aiTribe);

    void OnClick_Cancel();

private:
    // At least one argument has to be `kNoTribe`; if both were tribes, both would be marked but
    // only the player's described.
    void Select(int aiTribePlayer, int aiTribeEnemy);
    // Hides both labels for 0 and below.
    void SetTribeDesc(int aiTribe);
    static void RefreshTribeInfo(Entries& aEntries, const TribeCounts& aCounts, int aiSelectTribe);
    static void SetTribeInfo(uTribeInfo& aEntry, int aiTribe, int aiCount, int aiSelectTribe);
    /// Puts the selection mark on a tribe, or takes it off.
    static void SetTribeInfoEnable(int aiTribe, const Entries& aEntries, bool abSelected);
    /// `kNoTribe` for an entry that is hidden or does not exist.
    static int GetIndexToTribe(int aiIndex, const Entries& aEntries);

    void PickPlayer(int aiIndex) { SelectTribe_Player(GetIndexToTribe(aiIndex, _TribeInfoPlayerArray)); }
    void PickEnemy(int aiIndex) { SelectTribe_Enemy(GetIndexToTribe(aiIndex, _TribeInfoEnemyArray)); }
    // The handlers take no argument, so each entry has its own, numbered by its index in the
    // array. An eleventh entry would need another here and in `HANDLERS`.
    void OnClick_Tribe_Player_00() { PickPlayer(0); }
    void OnClick_Tribe_Player_01() { PickPlayer(1); }
    void OnClick_Tribe_Player_02() { PickPlayer(2); }
    void OnClick_Tribe_Player_03() { PickPlayer(3); }
    void OnClick_Tribe_Player_04() { PickPlayer(4); }
    void OnClick_Tribe_Player_05() { PickPlayer(5); }
    void OnClick_Tribe_Player_06() { PickPlayer(6); }
    void OnClick_Tribe_Player_07() { PickPlayer(7); }
    void OnClick_Tribe_Player_08() { PickPlayer(8); }
    void OnClick_Tribe_Player_09() { PickPlayer(9); }
    void OnClick_Tribe_Enemy_00() { PickEnemy(0); }
    void OnClick_Tribe_Enemy_01() { PickEnemy(1); }
    void OnClick_Tribe_Enemy_02() { PickEnemy(2); }
    void OnClick_Tribe_Enemy_03() { PickEnemy(3); }
    void OnClick_Tribe_Enemy_04() { PickEnemy(4); }
    void OnClick_Tribe_Enemy_05() { PickEnemy(5); }
    void OnClick_Tribe_Enemy_06() { PickEnemy(6); }
    void OnClick_Tribe_Enemy_07() { PickEnemy(7); }
    void OnClick_Tribe_Enemy_08() { PickEnemy(8); }
    void OnClick_Tribe_Enemy_09() { PickEnemy(9); }

    Entries _TribeInfoPlayerArray, _TribeInfoEnemyArray;
    Ref<Label> _LabelTirbeTitle, _LabelTirbeDesc;

    // Tribe to count. The order of iteration decides which entry a tribe gets, and so which one
    // `Open` selects.
    TribeCounts mTribePlayerCountDic, mTribeEnemyCountDic;
    // Set by `Open(int)` alone. `RefreshTribe` works with its own argument and does not store it
    // here.
    int miUserID = -1;
    /// At most one side has a selection.
    int miSelectTribePlayer = kNoTribe, miSelectTribeEnemy = kNoTribe;

    FIELDS(_TribeInfoPlayerArray, _TribeInfoEnemyArray, _LabelTirbeTitle, _LabelTirbeDesc);
    HANDLERS(OnClick_Cancel, OnClick_Tribe_Player_00, OnClick_Tribe_Player_01, OnClick_Tribe_Player_02,
             OnClick_Tribe_Player_03, OnClick_Tribe_Player_04, OnClick_Tribe_Player_05, OnClick_Tribe_Player_06,
             OnClick_Tribe_Player_07, OnClick_Tribe_Player_08, OnClick_Tribe_Player_09, OnClick_Tribe_Enemy_00,
             OnClick_Tribe_Enemy_01, OnClick_Tribe_Enemy_02, OnClick_Tribe_Enemy_03, OnClick_Tribe_Enemy_04,
             OnClick_Tribe_Enemy_05, OnClick_Tribe_Enemy_06, OnClick_Tribe_Enemy_07, OnClick_Tribe_Enemy_08,
             OnClick_Tribe_Enemy_09);
};
