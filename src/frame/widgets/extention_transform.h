// Moves an object along one axis and leaves the other two.
#pragma once

#include "platform/scene/component.h"

// Reads the object's whole position, swaps in one coordinate and writes the whole position back.
// The public setters differ in the axis they pass, 0 for x, 1 for y and 2 for z, and in the space:
// world, or relative to the parent.
class extentionTransform {
public:
    static void SetPositionX(const Ref<SceneObject>& aTrans, float afValue) { SetWorld(*aTrans, 0, afValue); }
    static void SetPositionY(const Ref<SceneObject>& aTrans, float afValue) { SetWorld(*aTrans, 1, afValue); }
    static void SetPositionZ(const Ref<SceneObject>& aTrans, float afValue) { SetWorld(*aTrans, 2, afValue); }
    static void SetLocalPositionX(const Ref<SceneObject>& aTrans, float afValue) { SetLocal(*aTrans, 0, afValue); }
    static void SetLocalPositionY(const Ref<SceneObject>& aTrans, float afValue) { SetLocal(*aTrans, 1, afValue); }
    static void SetLocalPositionZ(const Ref<SceneObject>& aTrans, float afValue) { SetLocal(*aTrans, 2, afValue); }

private:
    // Works on its own copy: (1, 2, 3) with axis 1 and value 9 gives (1, 9, 3). The axis is not
    // checked.
    static Vector3 With(Vector3 aPosition, int aiAxis, float afValue) {
        aPosition[aiAxis] = afValue;
        return aPosition;
    }
    static void SetWorld(SceneObject& aTrans, int aiAxis, float afValue) {
        aTrans.SetPosition(With(aTrans.Position(), aiAxis, afValue));
    }
    static void SetLocal(SceneObject& aTrans, int aiAxis, float afValue) {
        aTrans.SetLocalPosition(With(aTrans.LocalPosition(), aiAxis, afValue));
    }
};
