// The tool stage: a board outside any match, with an actor whose skills are previewed, its pet, a target and a die.
#pragma once

#include "battleview/actors/action_event.h"
#include "platform/scene/templates.h"

class uChampControl;
class uDiceControl;
class uMinionControl;
class uModelControl;
class uPetControl;

/// Whatever needs a missing actor, model or cell does nothing.
class uToolActor : public Component {
public:
    NESTED_ENUM(E_SELECT_MODEL, eSM_EDIT, eSM_TARGET, eSM_PET, eSM_DICE);
    /// Without one, a model keeps the actions that it was authored with.
    using ActionScript = std::optional<uActionEventXml>;

    void LoadStage(std::string astrStageName) { StartRoutine(CoLoadStage(std::move(astrStageName), true)); }
    Routine CoLoadStage(std::string astrStageName, bool abIsRefreshActorPos);

    // Each waits until the stage has loaded.
    Routine CoLoadEditModel(Template aModel, ActionScript aActionEventXml = {});
    Routine CoLoadTargetModel(Template aModel, ActionScript aActionEventXml = {});
    Routine CoLoadPetModel(Template aModel, ActionScript aActionEventXml = {});
    Routine CoLoadDiceModel(Template aModel, ActionScript aActionEventXml = {});

    void SetSelectModelRes(E_SELECT_MODEL aeSelectModel);
    Ref<uActorControl> SelectActorControl() const { return mSelectActorControl; }
    /// These two empty when the model is replaced.
    Ref<uModelControl> SelectModelControl() const { return mSelectModelControl; }
    uActionEventXml* SelectActionEventXml() const;

    // Copies of the target, which stand as minions on its cell.
    void CharCopy();
    void CharDelete();
    Ref<uMinionControl> GetCellIDToCharCopy(int aiCellID) const;

    void RefreshActorPos(bool abEditor = true, bool abTarget = true);
    void SetActorBright(const Ref<uActorControl>& aActorControl, float afStartBright, float afEndBright,
                        float afDuration);

    Ref<uChampControl> EditorControl() const { return _EditorControl; }
    Ref<uChampControl> TargetControl() const { return _TargetControl; }
    Ref<uPetControl> PetControl() const { return _PetControl; }
    Ref<uDiceControl> DiceControl() const { return _DiceControl; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartRoutine(CoStart()); }
    void OnUpdate() override;

    int miEditorCellIndex = 8, miTargetCellIndex = 0;
    /// What a preview takes for the cell that the skill was aimed at.
    int miSkillCellIndex = 0;
    int miImpactLoopCount = 1;
    bool mbIsUILoad = false;

private:
    using ModelSetup = void (uToolActor::*)(const Ref<uModelControl>&);

    Routine CoStart();
    void SeatActors() const;
    Routine CoLoadModel(Ref<uActorControl> aActorControl, Template aModel, ActionScript aActionEventXml,
                        ModelSetup aSetup);
    void SetUpEditor(const Ref<uModelControl>& aModelControl);
    void SetUpTarget(const Ref<uModelControl>& aModelControl);
    void SetUpPet(const Ref<uModelControl>& aModelControl);
    void SetUpDice(const Ref<uModelControl>& aModelControl);
    static Routine CoActorBright(Ref<uActorControl> aActorControl, float afStartBright, float afEndBright,
                                 float afDuration);
    void FollowZoomKeys() const;
    void UpdateActors() const;

    OptionalRef<SceneObject> _TransUI;
    Ref<uChampControl> _EditorControl, _TargetControl;
    Ref<uPetControl> _PetControl;
    Ref<uDiceControl> _DiceControl;
    Template _prMinionControl;
    Ref<SceneObject> _TransCharCopy;

    std::vector<Ref<uMinionControl>> mCharCopyList;
    bool mbIsStageLoading = true, mbIsModelLoading = false;
    Ref<uActorControl> mSelectActorControl;
    Ref<uModelControl> mSelectModelControl;

    FIELDS(_TransUI, _EditorControl, _TargetControl, _PetControl, _DiceControl, _prMinionControl, _TransCharCopy,
           miEditorCellIndex, miTargetCellIndex, miSkillCellIndex, miImpactLoopCount);
    HANDLERS(LoadStage, CharCopy, CharDelete);
};
