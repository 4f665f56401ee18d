// Readies what a tool scene needs without a sign-in: the system object, tables, strings, sounds and every bundle.
#pragma once

#include "platform/scene/component.h"

class Label;

class uToolBoot : public Component {
public:
    void OnStart() override { StartRoutine(CoBoot()); }

private:
    Routine CoBoot();
    static Routine CoPatchTables();
    static RoutineOf<bool> CoOpenBundles();

    /// The tool itself, inactive until all is ready.
    Ref<SceneObject> _ObjTool;
    Ref<SceneObject> _ObjWaiting;
    Ref<Label> _LabelStatus;

    FIELDS(_ObjTool, _ObjWaiting, _LabelStatus);
};
