// A model's action table: the animator state for each animation type, and the timed events that fire while it plays.
#pragma once

#include <string>
#include <vector>

#include "battleview/actors/actor_types.h"
#include "platform/core/fields.h"
#include "platform/core/ref.h"

class uActorControl;

NAMED_ENUM(E_ACTION_EVENT, eAE_END = 0, eAE_EFFECT = 21, eAE_MATERIAL = 51, eAE_SOUND = 61, eAE_VOICE = 62,
           eAE_PET_ACTIVE = 1001, eAE_PET_ANI = 1011, eAE_PET_EFFECT = 1021, eAE_PET_EFFECT_FLYING = 1022,
           eAE_PET_MOVE = 1041, eAE_PET_ROTATE = 1042, eAE_PET_MATERIAL = 1051);

/// docs/actors.md lists the values of each type.
struct uActionEvent {
    uActionEvent() = default;
    /// With the values that the type needs, at their defaults.
    uActionEvent(E_ACTION_EVENT aEventType, float afEventTime);

    /// Cuts or pads the values to what the type needs.
    void CheckValueLength();
    /// False while it is not due. One that lacks values is logged, and counts as fired.
    bool EventUpdate(const Ref<uActorControl>& aActorControl, float afTime) const;

    E_ACTION_EVENT _EventType = E_ACTION_EVENT::eAE_END;
    /// Seconds into each pass of the animation.
    float _fEventTime = 0;
    std::vector<float> _FloatArray;
    std::vector<int> _IntArray;
    std::vector<std::string> _StrArray;

    FIELDS(_EventType, _fEventTime, _FloatArray, _IntArray, _StrArray);
};

struct uActionEventClass {
    uActionEventClass() = default;
    /// With only its end event.
    explicit uActionEventClass(E_ANI_TYPE aAniType);

    /// Null when it has none.
    uActionEvent* GetActionEnd();
    void SortEvent();

    E_ANI_TYPE _AniType = E_ANI_TYPE::eAT_NONE;
    std::string _strAniName;
    bool _bCrossFade = false;
    /// A pass is over when the last of these has fired.
    std::vector<uActionEvent> _ActionEventList;

    FIELDS(_AniType, _strAniName, _bCrossFade, _ActionEventList);
};

struct uActionEventXml {
    void SortActionClass();
    void SortActionEvent();

    /// The model's permanent effects, each with the index of the mesh that it shows and hides with.
    std::vector<int> groupModelEffectList;
    std::vector<std::string> strModelEffectList;
    std::vector<uActionEventClass> actionEventClassList;

    FIELDS(groupModelEffectList, strModelEffectList, actionEventClassList);
};
