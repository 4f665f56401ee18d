// A dice game for the time of a long download: hold to spin, let go to roll. A repeated face counts double.
#pragma once

#include "frame/popup/base_popup.h"

class ClipPlayer;
class Label;
class ParticleSystem;

class uCDNGamePopup : public uBasePopup {
public:
    NESTED_ENUM(E_GAME_STATE, eGS_NONE, eGS_FIRST, eGS_RESTART, eGS_GAME);
    NESTED_ENUM(E_DICE_STATE, eDS_STOP, eDS_LOOP, eDS_ROLL);

    /// Seconds a play.
    static constexpr float sfGameTime = 15;

    bool OneTimePopup() const override { return false; }

    void Initialize();
    E_GAME_STATE GameState() const { return meGameState; }
    /// Lets a running play finish, and offers no other.
    void StopRestart();

    void OnClick_Game();
    void OnPress_Game();
    void OnRelease_Game();
    void OnClick_Cancel() override {}

private:
    void SetGameState(E_GAME_STATE aState);
    void SetScore(int aiScore);
    void SetAddScore(int aiFace);
    void SetTime(float afSeconds);
    Routine CoGameTime(float afSecondsLeft);
    void PressDice();
    void ReleaseDice();
    Routine CoAniEndCheck(std::string astrAniName, int aiFace);

    Ref<Label> LabelHighScore, LabelCurrScore, LabelTime;
    Ref<SceneObject> ObjFirstStart, ObjRestart, ObjGameOver;
    Ref<ClipPlayer> AniDice;
    std::string strAniLoopName;
    /// Entry i ends on face i + 1.
    std::vector<std::string> strAniNameArray;
    Ref<ParticleSystem> particleDiceLoop, particleDiceStop;

    E_GAME_STATE meGameState = E_GAME_STATE::eGS_NONE;
    E_DICE_STATE meDiceState = E_DICE_STATE::eDS_STOP;
    RoutineHandle mCoGameTime;
    int miHighScore = 0, miCurrScore = 0;
    int miLastDiceNumber = -1;
    bool mbIsStopRestart = false;

    FIELDS(LabelHighScore, LabelCurrScore, LabelTime, ObjFirstStart, ObjRestart, ObjGameOver, AniDice, strAniLoopName,
           strAniNameArray, particleDiceLoop, particleDiceStop);
    HANDLERS(OnClick_Game, OnPress_Game, OnRelease_Game);
};
