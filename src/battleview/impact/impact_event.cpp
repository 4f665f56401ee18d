/*
 * Reads a script's timed events from XML, writes them back, and turns a due event into a call on
 * an iImpactFunction where its type has one. EventUpdate takes an event through its time, then
 * IsPlayable, then Fire, which indexes the value arrays without checks. kLayouts holds the value
 * counts that make those indices valid. Events read from XML keep just the values they came with,
 * so a short one is turned away when it comes to play.
 */
#include "battleview/impact/impact_event.h"

#include "battle/impact_function.h"
#include "battleview/actors/actor_types.h"
#include "frame/define.h"
#include "frame/log/debug.h"
#include "frame/xml_helper.h"
#include "platform/core/engine_log.h"
#include "platform/core/text.h"

namespace {

using enum E_IMPACT_EVENT;

// A row must cover the highest index that Fire reads for its type. eIE_MATERIAL has 4 floats and 5
// ints because Fire reads f[0] to f[3] and i[0] to i[4].
struct Layout {
    E_IMPACT_EVENT type;
    size_t floats, ints, strings;
};

constexpr Layout kLayouts[] = {
    {eIE_END, 0, 0, 0},
    {eIE_ACTIVE, 0, 3, 0},
    {eIE_ANI, 1, 0, 1},
    {eIE_EFFECT, 0, 4, 1},
    {eIE_EFFECT_FLYING, 0, 3, 1},
    {eIE_EFFECT_SPLINEMOVE, 0, 2, 1},
    {eIE_HIT, 0, 3, 0},
    {eIE_SUMMON, 0, 1, 0},
    {eIE_MOVE, 1, 1, 0},
    {eIE_ROTATE, 1, 1, 0},
    {eIE_MOVE_ATTACH, 2, 2, 0},
    {eIE_MATERIAL, 4, 5, 0},
    {eIE_SOUND, 1, 1, 1},
    {eIE_VOICE, 1, 1, 1},
    {eIE_CAMERA_SHAKE, 5, 1, 0},
    {eIE_CAMERA_ACTION, 0, 0, 0},
    {eIE_CAMERA_ZOOM_RESET, 1, 0, 0},
    {eIE_CAMERA_ZOOM_DAM, 1, 2, 0},
    {eIE_CAMERA_ZOOM_OUT, 2, 1, 0},
    {eIE_CARD_DISCARD, 0, 0, 0},
    {eIE_SCREEN_DARK, 3, 0, 0},
    {eIE_PET_ACTIVE, 0, 3, 0},
    {eIE_PET_ANI, 1, 0, 1},
    {eIE_PET_EFFECT, 0, 0, 1},
    {eIE_PET_EFFECT_FLYING, 0, 2, 1},
    {eIE_PET_MOVE, 4, 3, 0},
    {eIE_PET_ROTATE, 2, 2, 0},
    {eIE_PET_CELLMOVE, 2, 1, 0},
    {eIE_PET_MATERIAL, 4, 3, 0},
    {eIE_FREEZE, 1, 2, 0},
};

// The member pointer lets one loop serve all three lists. The element name is used for writing
// alone.
struct Part {
    const char* element;
    uImpactEventXml::EventList uImpactEventXml::* events;
};

/// In the order of the file, which is all that the reader goes by.
constexpr Part kParts[] = {{"impacteventxml", &uImpactEventXml::_ImpactEventList},
                           {"impacteventxml_ready", &uImpactEventXml::_ImpactReadyEventList},
                           {"impacteventxml_end", &uImpactEventXml::_ImpactEndEventList}};

// Null for a type without a row. CheckValueLength then leaves the values alone, and IsPlayable
// refuses the event.
const Layout* LayoutOf(E_IMPACT_EVENT type) {
    const Layout* found = std::ranges::find(kLayouts, type, &Layout::type);
    return found == std::end(kLayouts) ? nullptr : found;
}

XmlNode Element(std::string name) {
    XmlNode node;
    node.name = std::move(name);
    return node;
}

/// An int value, read as the enumeration that the receiver takes.
struct EnumValue {
    // The compiler picks E from the parameter that e(n) is passed to. An int parameter does not
    // accept it, so mesh indices and cell counts go as plain i[0]. The cast does not check that
    // the number names a member.
    template <class E>
        requires std::is_enum_v<E>
    operator E() const {
        return static_cast<E>(value);
    }
    int value;
};

// Call it only after IsPlayable has returned true: the indices are not checked, and animation()
// unwraps its parse result without a test.
void Fire(const uImpactEvent& event, iImpactFunction& to, uImpactExecute& player) {
    const auto& f = event._FloatArray;
    const auto& s = event._StrArray;
    const auto& i = event._IntArray;
    const auto e = [&](size_t index) { return EnumValue{i[index]}; };
    // Only 1 counts as true; 0, 2 and -1 are all false.
    const auto flag = [&](size_t index) { return i[index] == 1; };
    const auto color = [&](size_t index) { return _DEFINE::IntToColor(i[index]); };
    const auto animation = [&] { return ParseEnum<E_ANI_TYPE>(s[0]).value(); };

    switch (event._EventType) {
        // The end event does nothing itself, but as the last in its list it keeps the part running
        // until its time comes.
        case eIE_END: return;
        case eIE_ACTIVE: return to.Event_Active(player, i[0], flag(1), flag(2));
        case eIE_ANI: return to.Event_Ani(player, f[0], animation());
        case eIE_EFFECT: return to.Event_Effect(player, e(0), e(1), e(2), flag(3), s[0]);
        case eIE_EFFECT_FLYING: return to.Event_EffectFlying(player, e(0), e(1), e(2), s[0]);
        case eIE_EFFECT_SPLINEMOVE: return to.Event_EffectSplineMove(player, e(0), e(1), s[0]);
        case eIE_HIT: return to.Event_Hit(player, e(0), e(1), e(2));
        case eIE_SUMMON: return to.Event_Summon(player, e(0));
        case eIE_MOVE: return to.Event_Move(player, f[0], e(0));
        case eIE_ROTATE: return to.Event_Rotate(player, f[0], e(0));
        case eIE_MOVE_ATTACH: return to.Event_MoveAttach(player, f[0], f[1], e(0), e(1));
        case eIE_MATERIAL:
            // Arguments do not follow the array order: ints 0 to 2 are enumerations and ints 3 and
            // 4 are colours.
            return to.Event_Material(player, f[0], f[1], color(3), color(4), f[2], f[3], e(0), e(1), e(2));
        case eIE_SOUND: return to.Event_Sound(player, f[0], flag(0), s[0]);
        case eIE_VOICE: return to.Event_Voice(player, f[0], flag(0), s[0]);
        case eIE_CAMERA_SHAKE: return to.Event_CameraShake(player, f[0], f[1], f[2], f[3], f[4], e(0));
        case eIE_CAMERA_ACTION:
        case eIE_CAMERA_ZOOM_RESET:
        case eIE_CAMERA_ZOOM_DAM: return Debug::Log("E_IMPACT_EVENT." + EnumName(event._EventType));
        case eIE_CAMERA_ZOOM_OUT: return to.Event_CameraZoomOut(player, f[0], f[1], flag(0));
        case eIE_CARD_DISCARD: return to.Event_Discard(player);
        case eIE_SCREEN_DARK: return to.Event_ScreenDark(player, f[0], f[1], f[2]);
        case eIE_PET_ACTIVE: return to.Event_Active_Pet(player, i[0], flag(1), flag(2));
        case eIE_PET_ANI: return to.Event_Ani_Pet(player, f[0], animation());
        case eIE_PET_EFFECT: return to.Event_Effect_Pet(player, s[0]);
        case eIE_PET_EFFECT_FLYING: return to.Event_EffectFlying_Pet(player, e(0), e(1), s[0]);
        case eIE_PET_MOVE: return to.Event_Move_Pet(player, f[0], f[1], f[2], f[3], e(0), e(1), e(2));
        case eIE_PET_ROTATE: return to.Event_Rotate_Pet(player, f[0], f[1], e(0), e(1));
        case eIE_PET_CELLMOVE: return to.Event_CellMove_Pet(player, f[0], f[1], i[0]);
        // The colours are ints 1 and 2 here, not 3 and 4 as in eIE_MATERIAL.
        case eIE_PET_MATERIAL: return to.Event_Material_Pet(player, f[0], f[1], color(1), color(2), f[2], f[3], e(0));
        case eIE_FREEZE: return to.Event_Freeze(player, f[0], e(0), e(1));
    }
}

// Compares from left to right, and false sorts before true, so the end event comes last whatever
// its time: with an end at 1.0 and a sound at 2.0, the sound is still first. Ties in time go by
// type, then by the first float of a pet move or the mesh index of a pet activation.
auto SortKey(const uImpactEvent& event) {
    // The arrays may be empty, since events from XML are not padded.
    const bool byMoveTime = event._EventType == eIE_PET_MOVE && !event._FloatArray.empty();
    const bool byMesh = event._EventType == eIE_PET_ACTIVE && !event._IntArray.empty();
    return std::tuple(event._EventType == eIE_END, event._fEventTime, event._EventType,
                      byMoveTime ? event._FloatArray[0] : 0, byMesh ? event._IntArray[0] : 0);
}

}  // namespace

uImpactEvent::uImpactEvent(E_IMPACT_EVENT aEventType, float afEventTime)
    : _EventType(aEventType), _fEventTime(afEventTime) {
    CheckValueLength();
    // Fire passes this first float as the speed of an animation or the volume of a sound, so the
    // padded 0 would not do. The resize above has to come first, as it creates the element.
    if (_EventType == eIE_ANI || _EventType == eIE_PET_ANI || _EventType == eIE_SOUND || _EventType == eIE_VOICE)
        _FloatArray[0] = 1;
}

uImpactEvent::uImpactEvent(const XmlNode& aNode)
    : _EventType(_XmlHelper::GetEnum<E_IMPACT_EVENT>(aNode, "eventtype")),
      _fEventTime(_XmlHelper::GetFloat(aNode, "eventtime")) {
    // The names eventtype and eventtime contain none of the three words, so they pass through
    // untouched. With int1="5" before int0="7", the ints become {5, 7}.
    for (const auto& [name, value] : aNode.attributes) {
        if (Contains(name, "float")) {
            _FloatArray.push_back(_XmlHelper::GetFloat(aNode, name));
        } else if (Contains(name, "int")) {
            _IntArray.push_back(_XmlHelper::GetInt(aNode, name));
        } else if (Contains(name, "string")) {
            _StrArray.push_back(value);
        }
    }
}

XmlNode uImpactEvent::ToXml() const {
    XmlNode node = Element("impactevent");
    const auto write = [&](std::string_view kind, const auto& values, std::string_view format) {
        // Attributes are written in array order because the reader restores positions from that
        // order, not from the numbers in the names.
        for (size_t i = 0; i < values.size(); ++i)
            node.SetAttribute(Format("{0}{1}", kind, i), Format(format, values[i]));
    };
    node.SetAttribute("eventtype", EnumName(_EventType));
    node.SetAttribute("eventtime", Format("{0:f2}", _fEventTime));
    write("float", _FloatArray, "{0:f2}");
    write("int", _IntArray, "{0}");
    write("string", _StrArray, "{0}");
    return node;
}

void uImpactEvent::CheckValueLength() {
    const Layout* layout = LayoutOf(_EventType);
    if (!layout) return;
    // Values are kept by position, so a type change reuses the leading ones. New places get 0 or
    // an empty string, not the 1 that the constructor gives to speeds and volumes.
    _FloatArray.resize(layout->floats);
    _IntArray.resize(layout->ints);
    _StrArray.resize(layout->strings);
}

bool uImpactEvent::IsPlayable() const {
    const Layout* layout = LayoutOf(_EventType);
    // Surplus values do no harm; only missing ones count. This test also guarantees that
    // _StrArray[0] exists for the animation check below.
    if (!layout || _FloatArray.size() < layout->floats || _IntArray.size() < layout->ints ||
        _StrArray.size() < layout->strings)
        return false;
    if (_EventType != eIE_ANI && _EventType != eIE_PET_ANI) return true;
    const auto animation = ParseEnum<E_ANI_TYPE>(_StrArray[0]);
    return animation && IsEnumMember(*animation);
}

bool uImpactEvent::EventUpdate(iImpactFunction& aImpactFunction, uImpactExecute& aImpactExecute, float afTime) const {
    // An event is due at its exact time: one at 0.5 fires when the clock reads 0.5.
    if (_fEventTime > afTime) return false;
    if (!IsPlayable()) {
        Debug::LogWarning("uImpactEvent // unknown type or animation, or too few values : " + EnumName(_EventType));
        // True lets the player step past the event; false would hold up the rest of the part for
        // good.
        return true;
    }
    // The queue waits for the end of the script, so a failure must cost no more than this event.
    try {
        Fire(*this, aImpactFunction, aImpactExecute);
    } catch (...) {
        EngineLog::CurrentException("uImpactEvent " + EnumName(_EventType));
    }
    return true;
}

uImpactEventXml::uImpactEventXml() {
    for (const Part& part : kParts) (this->*part.events).emplace_back(eIE_END, 0);
}

uImpactEventXml::uImpactEventXml(std::string_view astrText, std::string_view astrName) {
    const XmlNode root = ParseXml(astrText, astrName);
    // Must come before the loop, which indexes the first three children unchecked. Further
    // children are ignored.
    if (root.children.size() < std::size(kParts)) root.Fail("an impact script has three parts");
    for (size_t i = 0; i < std::size(kParts); ++i) {
        for (const XmlNode& event : root.children[i].children) (this->*kParts[i].events).emplace_back(event);
    }
}

XmlNode uImpactEventXml::ToXml() const {
    XmlNode root = Element("root");
    for (const Part& part : kParts) {
        XmlNode& element = root.children.emplace_back(Element(part.element));
        for (const uImpactEvent& event : this->*part.events) element.children.push_back(event.ToXml());
    }
    return root;
}

void uImpactEventXml::CheckEndTime() {
    for (const Part& part : kParts) {
        EventList& events = this->*part.events;
        const auto end = std::ranges::find(events, eIE_END, &uImpactEvent::_EventType);
        if (end == events.end()) continue;
        // The end event is in this loop too, but its minimum with itself changes nothing, so the
        // limit holds throughout. With an end at 2.0, an event at 3.5 moves to 2.0 and one at 1.0
        // stays. Events that now tie are not put in type order here.
        for (uImpactEvent& event : events) event._fEventTime = std::min(event._fEventTime, end->_fEventTime);
    }
}

void uImpactEventXml::SortImpactEvent() {
    // Playback stops at the first event that is not due, so one out of time order would hold back
    // those after it. Events with equal keys keep their order.
    for (const Part& part : kParts) std::ranges::stable_sort(this->*part.events, {}, SortKey);
}
