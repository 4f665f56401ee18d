// Introduces both players before the first turn.
#pragma once

#include "platform/scene/component.h"

class Animator;
class Label;
class Sprite;
class uMatchGrade;

class uInGameIntroUI : public Component {
public:
    struct uIntroChampSlot {
        Ref<Sprite> _SpriteChamp;
        Ref<Label> _LabelName, _LabelGuild;
        Ref<SceneObject> _ObjGuild;
        Ref<uMatchGrade> _sMatchGrade;
        FIELDS(_SpriteChamp, _LabelName, _ObjGuild, _LabelGuild, _sMatchGrade);
    };

    /// Calls back when the animation has played, and stays on screen until its flag is cleared.
    void Initialize(int aiChampSkinTID_Player, const std::string& astrNickName_Player, int aiRankTID_Player,
                    int aiChallengerScore_Player, int aiRanking_Player, int aiChampSkinTID_Enemy,
                    const std::string& astrNickName_Enemy, int aiRankTID_Enemy, int aiChallengerScore_Enemy,
                    int aiRanking_Enemy, Action aCallbackEnd);

private:
    static void SetIntroChampSlot(const uIntroChampSlot& aSlot, int aiChampSkinTID, const std::string& astrNickName);
    /// Without stars.
    static void SetRankUI(uMatchGrade& aMatchGrade, int aiRankTID, int aiChallengerScore, int aiRanking);

    uIntroChampSlot _sChampSlotPlayer, _sChampSlotEnemy;
    Ref<Animator> _Animator;

    FIELDS(_sChampSlotPlayer, _sChampSlotEnemy, _Animator);
};
