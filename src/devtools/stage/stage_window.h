// The controls of the tool stage: they choose its models, cells and card, and the impact script to preview.
#pragma once

#include "platform/scene/templates.h"

class Label;
class Toggle;
class uToolActor;
class uToolCard;
class uToolChooser;
struct uCardTemplate;

class uToolStageWindow : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Model {
        std::string bundle, name;

        // Creates a new instance at each call.
        Template Load() const;
    };
    using ModelList = std::vector<Model>;

    void ListModels();
    void ListCards();
    void ListScripts();

    void OnChange_Editor(int aiIndex);
    void OnChange_Target(int aiIndex);
    void OnChange_Pet(int aiIndex);
    void OnChange_Dice(int aiIndex);
    /// 0 hides it.
    void OnChange_Card(int aiIndex);
    // Takes effect at the next OnClick_Play; a running script goes on.
    void OnChange_Script(int aiIndex) { miScript = aiIndex; }
    void OnChange_EditorCell(int aiCellID);
    void OnChange_TargetCell(int aiCellID);
    void OnChange_SkillCell(int aiCellID);
    void OnChange_Loops(int aiIndex);
    void OnClick_Play();
    /// Also undoes what the script has left behind.
    void OnClick_Stop();
    void OnClick_Roll();

    Ref<uToolActor> _ToolActor;
    Ref<uToolCard> _ToolCard;
    // _Editor and _Target both show mActors, and the others each have a list of their own.
    Ref<uToolChooser> _Editor, _Target, _Pet, _Dice, _Card, _Script;
    // Read when Play is clicked, so switching one during a preview counts from the next.
    Ref<Toggle> _Ready, _Loop, _End;
    Ref<Label> _LabelStatus;

    // Filled in OnStart and indexed by the choosers without a check, so they must not be reordered
    // afterwards.
    ModelList mActors, mPets, mDice;
    // Null at 0 for no card. The rest are owned by the static table.
    std::vector<const uCardTemplate*> mCards;
    std::vector<Asset> mScripts;
    // Until a script is chosen, Play takes the first one by name.
    int miScript = 0;

    FIELDS(_ToolActor, _ToolCard, _Editor, _Target, _Pet, _Dice, _Card, _Script, _Ready, _Loop, _End, _LabelStatus);
    HANDLERS(OnChange_Editor, OnChange_Target, OnChange_Pet, OnChange_Dice, OnChange_Card, OnChange_Script,
             OnChange_EditorCell, OnChange_TargetCell, OnChange_SkillCell, OnChange_Loops, OnClick_Play, OnClick_Stop,
             OnClick_Roll);
};
