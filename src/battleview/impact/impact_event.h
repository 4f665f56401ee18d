// An impact script: the timed events that show a skill, an attack or a summon. docs/impacts.md lists their values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"

class iImpactFunction;
class uImpactExecute;
struct XmlNode;

NAMED_ENUM(E_IMPACT_EVENT, eIE_END = 0, eIE_ACTIVE = 1, eIE_ANI = 11, eIE_EFFECT = 21, eIE_EFFECT_FLYING = 22,
           eIE_EFFECT_SPLINEMOVE = 24, eIE_HIT = 31, eIE_SUMMON = 32, eIE_MOVE = 41, eIE_ROTATE = 42,
           eIE_MOVE_ATTACH = 43, eIE_MATERIAL = 51, eIE_SOUND = 61, eIE_VOICE = 62, eIE_CAMERA_SHAKE = 71,
           eIE_CAMERA_ACTION = 72, eIE_CAMERA_ZOOM_RESET = 73, eIE_CAMERA_ZOOM_DAM = 74, eIE_CAMERA_ZOOM_OUT = 75,
           eIE_CARD_DISCARD = 81, eIE_SCREEN_DARK = 91, eIE_PET_ACTIVE = 1001, eIE_PET_ANI = 1011,
           eIE_PET_EFFECT = 1021, eIE_PET_EFFECT_FLYING = 1022, eIE_PET_MOVE = 1041, eIE_PET_ROTATE = 1042,
           eIE_PET_CELLMOVE = 1043, eIE_PET_MATERIAL = 1051, eIE_FREEZE = 9999);

class uImpactEvent {
public:
    /// With the values that the type needs, at their defaults.
    uImpactEvent(E_IMPACT_EVENT aEventType, float afEventTime);
    /// The values take their places in the order of the attributes, whatever their digits. Throws `XmlError`.
    explicit uImpactEvent(const XmlNode& aNode);

    XmlNode ToXml() const;
    /// Cuts or pads the values to what the type needs.
    void CheckValueLength();
    /// False for an unknown type, too few values or an unknown animation.
    bool IsPlayable() const;
    /// False while it is not due. One that cannot be played is logged, and counts as fired.
    bool EventUpdate(iImpactFunction& aImpactFunction, uImpactExecute& aImpactExecute, float afTime) const;

    E_IMPACT_EVENT _EventType;
    /// Seconds from the start of its part.
    float _fEventTime;
    std::vector<float> _FloatArray;
    std::vector<int> _IntArray;
    std::vector<std::string> _StrArray;
};

/// Each part ends with an `eIE_END` event, whose time is the part's length.
class uImpactEventXml {
public:
    using EventList = std::vector<uImpactEvent>;

    /// Three parts that only end.
    uImpactEventXml();
    /// The name is for messages. Throws `XmlError`.
    explicit uImpactEventXml(std::string_view astrText, std::string_view astrName = "impact");

    XmlNode ToXml() const;
    /// Pulls events that lie beyond the end of their part back to it.
    void CheckEndTime();
    void SortImpactEvent();

    /// LOOP plays once for each hit group, between READY and END.
    EventList _ImpactEventList, _ImpactReadyEventList, _ImpactEndEventList;
};
