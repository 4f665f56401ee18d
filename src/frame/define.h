// The game's fixed numbers, the define file's tunable ones, and small utilities.
#pragma once

#include <array>
#include <map>
#include <numbers>

#include "platform/scene/component.h"

class Animator;
class Label;
class uCell;
struct AnimatorStateInfo;

/// The way round the ring of cells.
NAMED_ENUM(E_ROTATION_DIR, eRD_NONE, eRD_CW, eRD_CCW);

class _DEFINE {
public:
    /// "No value" in records, requests and events.
    static constexpr int siVoid_Value = -1009;
    /// The web server's answer to an outdated client.
    static constexpr int siVersionError = 10001;

    // The screen
    static constexpr float sfScreenWidth = 1920, sfScreenHeight = 1080;
    static constexpr float sfScreenWidthRatio = 16, sfScreenHeightRatio = 9;
    /// Of the battle camera at 16:9.
    static constexpr float sfCameraOrthographicSize = 7.6f;

    // The board
    static constexpr int siNormalCellID = 0, siStartCellID = 1000, siHideCellID = 1009, siCenterCellID = 1100;
    /// The cells of the ring, each of which holds one minion at most.
    static constexpr int siRingCellCount = 10;
    static constexpr float sfCellActorY = 0.3f;
    static constexpr float sfModelRotation = 10;
    static constexpr float sfHalfPI = std::numbers::pi_v<float> / 2;

    // Rules and limits
    static constexpr int siDefaultChampTID = 1, siErrorChampTID = 1;
    static constexpr int siHideMinionTID = 20010000;
    static constexpr int siSFG_UILockTID = 975;
    static constexpr int siMaxDeckCount = 3, siMaxDeckCard = 10, siMaxHandCard = 10, sMaxCardLevel = 9;
    static constexpr int siMaxHealthPoint = 40, siMaxAttackPower = 10, siMaxSpellPower = 10, siMaxMana = 15,
                         siMaxDefence = 5;
    static constexpr int siItemMax = 4, siVictoryBoxCnt = 4, siTribeApplyCount = 3;
    static constexpr int siDamageStep1 = 10, siDamageStep2 = 20;

    // Cards on screen
    static constexpr float sfCardBoxWidth = 330;
    static constexpr int siCardPanelDepth = 100;

    // Seconds
    static constexpr float sfCardReturnTime = 0.5f, sfCardFocusTime = 0.2f, sfCardFollowTime = 0.05f,
                           sfCardDrawShowTime = 1;
    static constexpr float sfPopNumberActiveTime = 0.5f, sfPopNumberFadeOutTime = 0.5f;
    static constexpr float sfMoveCellTime = 0.25f, sfMoveSideTime = 0.1f;
    static constexpr float sfHitShaderTime = 0.1f, sfCrossFadeTime = 0.1f, sfNormalBattleTime = 0.1f;
    static constexpr float sfSceneFadeInOutTime = 0.4f, sfConnectMarkDelayTime = 0.5f;
    static constexpr float sfFrameTime = 1.0f / 30;

    // Templates
    static constexpr const char* sCardPrefabPath = "prefabUI/SlotUI/prCard_0423";
    static constexpr const char* sMessageBoxPrefabPath = "prefabUI/Popup/prPopupMessageBox_0614";
    static constexpr const char* sImageNuberPrefabPath = "prefabUI/control/prDImgNum_Test";

    struct Layer {
        static constexpr int siActor = 10;
    };

    /// For the behaviour graph editor. Its pictures and styles are in its template.
    struct Node {
        NESTED_ENUM(E_NODE_TYPE, eNT_START, eNT_CHECK, eNT_ACTION);
        NESTED_ENUM(E_MENU_TYPE, eMT_DELETE, eMT_PHASE, eMT_RANDOM, eMT_HPRATIO, eMT_SKILL);

        static constexpr float sfKnobSize = 20;
        static constexpr std::array<const char*, 4> sstrLogicalOpArray = {"<", "<=", ">", ">="};
    };

    /// Every range includes its start and leaves out its end.
    struct Verify {
        template <class T>
        static constexpr bool InRange(T aValue, T aMin, T aMax) {
            return aMin <= aValue && aValue < aMax;
        }
        static constexpr bool InArray(int aiIndex, int aiLength) { return InRange(aiIndex, 0, aiLength); }
        template <class T>
        static constexpr bool InRectangle(T x, T y, T aTop, T aLeft, T aRight, T aBottom) {
            return InRange(x, aLeft, aRight) && InRange(y, aTop, aBottom);
        }
    };

    /// A number of the define file; 0 when it has none of that name.
    static float GetValue(std::string_view astrName);
    static void LoadDefineXml(std::string_view astrPath);

    /// The shorter way; none for a tie, or when the target cannot be reached.
    static E_ROTATION_DIR GetCellDir(const Ref<uCell>& aFrom, const Ref<uCell>& aTo);

    /// Shows the number, and pulses the label when it differs from `aiPrev`, unless that is -1. Updates `aiPrev`.
    static void NumberValueChange(const Ref<Label>& aLabel, int aiCurrent, int& aiPrev);
    static void NumberValueColor(const Ref<Label>& aLabel, int aiColorType, int aiCurrent, int& aiPrev);
    /// Lower is better.
    static Color NumverValueColor_CardCost(int aiBase, int aiCurrent);
    /// Higher is better.
    static Color NumverValueColor_CardStat(int aiBase, int aiCurrent);
    /// A colour type of `CustomColor`: red below the maximum, else green above the base.
    static int NumberValueColorType(int aiBase, int aiCurrent, int aiMax);

    /// The current state if it has that name, else the next one.
    static AnimatorStateInfo GetAnimatorStateInfo(const Ref<Animator>& aAnimator, std::string_view astrState);
    static void GetAnimatorStateInfo(const Ref<Animator>& aAnimator, std::string_view astrState,
                                     AnimatorStateInfo& aInfo);
    /// Calls back when the state has played to its end, and never if the animator goes first.
    static Routine CoCheckAniEnd(Ref<Animator> aAnimator, std::string astrState, Action aCallback);
    static Routine CoWaitCallback(float afSeconds, Action aCallback);

    // These three search depth first, from the root itself, and include what is inactive.
    template <class T>
    static void GetComponentInChildren(const Ref<SceneObject>& aRoot, Ref<T>& aFound) {
        aFound = aRoot->GetComponentInChildren<T>(Search::WithInactive);
    }
    template <class T>
    static void GetTransformInChildren(const Ref<SceneObject>& aRoot, std::vector<Ref<T>>& aList) {
        for (const auto& found : aRoot->GetComponentsInChildren<T>(Search::WithInactive)) aList.push_back(found);
    }
    template <class T>
    static void GetTransformInChildren(const Ref<SceneObject>& aRoot, std::vector<Ref<SceneObject>>& aList) {
        if (aRoot->GetComponent<T>()) aList.push_back(aRoot);
        for (const auto& child : aRoot->Children()) GetTransformInChildren<T>(child, aList);
    }

    /// The channels run to 255, the alpha to 1.
    static constexpr Color CreateColor(float afRed, float afGreen, float afBlue, float afAlpha = 1) {
        return Color::FromBytes(afRed, afGreen, afBlue).WithAlpha(afAlpha);
    }
    /// Both as 0xAARRGGBB.
    static Color IntToColor(int aiColor);
    static int ColorToInt(Color aColor);

    static void SetLocalPosXY(const Ref<SceneObject>& aObject, float x, float y);
    static void SetLocalPosX(const Ref<SceneObject>& aObject, float x);
    static void SetLocalPosY(const Ref<SceneObject>& aObject, float y);

private:
    static inline std::optional<std::map<std::string, float, std::less<>>> msDefineValueDic;
};
