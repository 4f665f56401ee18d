// The medallion that says who goes first, and swings in from the right edge at every change of turn.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

class Camera;
class ClipPlayer;
class Renderer;

NAMED_ENUM(E_PENDANT_ANI, ePA_NONE, ePA_PLAYER_FIRST, ePA_ENEMY_FIRST, ePA_MULLIGAN, ePA_PLAYER_TURN, ePA_ENEMY_TURN);

class uPendantControl : public Component {
public:
    /// The steps of a turn change. Offsets count from the place where it holds still.
    struct uChangeTurnValue {
        float mfTurnOffset_Slider = 0, mfTurnTime_Slider = 0;
        float mfTurnOffset_Flip = 0, mfTurnTime_Flip = 0;
        float mfTurnTime_Freeze = 0, mfTurnTime_Return = 0;

        FIELDS(mfTurnOffset_Slider, mfTurnTime_Slider, mfTurnOffset_Flip, mfTurnTime_Flip, mfTurnTime_Freeze,
               mfTurnTime_Return);
    };

    static constexpr const char* sstrYourFirstAniName = "YourFirst_Ani";
    static constexpr const char* sstrEnemyFirstAniName = "EnemyFirst_Ani";
    static constexpr const char* sstrYourTurnAniName = "YourTurn_Ani";
    static constexpr const char* sstrEnemyTurnAniName = "EnemyTurn_Ani";

    void Initialize();
    /// Requests are not queued. A solo challenge skips the opponent's turn, and then there is no callback.
    void PlayAction(E_PENDANT_ANI aePendantAni, Action aCallback);
    /// The last request, skipped or not.
    E_PENDANT_ANI GetPendantAniType() const { return mePendantAniType; }

    /// The right edge of the view.
    float GetAnchorRight() const;
    void SetLocalPosX(float afLocalPosX);
    void SetLocalPos(float afLocalPosX, float afLocalPosY);
    /// The turn clips call it when the pendant is edge-on, so that it turns from whatever face it showed.
    void ShowFace(const std::string& astrFaceName);

private:
    float TurnAnchor() const { return mfAnchorRight + _fAnchorRightOffset; }
    void ShowAt(float afLocalPosX, const MaterialPtr& aMaterial);
    void PlayClip(std::string_view astrAniName, float afSpeed);
    void AnnounceFirst(const char* astrAniName, Action aCallback);
    Routine CoAniEndCheck(std::string astrAniName, float afSpeed, Action aCallback);
    Routine CoLocalMovePos(float afMoveTime, float afStartPosX, float afTargetPosX, float afStartPosY,
                           float afTargetPosY, Action aCallback);
    Routine CoLocalMovePosX(float afMoveTime, float afStartPosX, float afTargetPosX, Action aCallback = {});
    Routine CoChangeTurn(std::string astrAniName, uChangeTurnValue aChangeTurnValue, float afFreezePosX,
                         Action aCallback);

    Ref<Camera> _CameraLook;
    Ref<ClipPlayer> _AniPendant;
    Ref<Renderer> _RenderPendant;
    MaterialPtr _MatFirst, _MatTurn;
    float _fMulliganOffsetX = 0, _fMulliganOffsetY = 0, _fMulliganMoveTime = 0;
    float _fAnchorRightOffset = 0;
    uChangeTurnValue _sChangeTurn_Player, _sChangeTurn_Enemy;
    Ref<SceneObject> _TransFaces;

    float mfAnchorRight = 0, mfCurrLocalPosX = 0;
    E_PENDANT_ANI mePendantAniType = E_PENDANT_ANI::ePA_NONE;

    FIELDS(_CameraLook, _AniPendant, _RenderPendant, _MatFirst, _MatTurn, _fMulliganOffsetX, _fMulliganOffsetY,
           _fMulliganMoveTime, _fAnchorRightOffset, _sChangeTurn_Player, _sChangeTurn_Enemy, _TransFaces);
    HANDLERS(ShowFace);
};
