/*
 * Looks up tunable numbers by name, finds the shorter way round the ring of cells, and does small
 * jobs for labels, animators, colours and positions. The first lookup loads the define file into a
 * static map, which later lookups share. The label helpers keep no state of their own: the caller
 * holds the previous number and passes it in again each time. The two waiting routines hold their
 * arguments by value, because they outlive the call that starts them.
 */
#include "frame/define.h"

#include "battleview/board/cell.h"
#include "frame/custom_color.h"
#include "frame/log/debug.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/xml.h"
#include "platform/scene/assets.h"
#include "platform/ui/label.h"

namespace {

constexpr float kPulseScale = 2, kPulseSeconds = 0.1f;
constexpr float kAnimationEnd = 0.99f;

/// Nothing when the walk ends, or comes round, without meeting the target.
std::optional<size_t> CountSteps(Ref<uCell> cell, const Ref<uCell>& target, E_ROTATION_DIR direction) {
    // The list serves twice: its size is the number of steps, and a cell already in it ends a walk
    // that has come round. A start that is the target gives 0.
    std::vector<Ref<uCell>> passed;
    for (; cell && std::ranges::count(passed, cell) == 0; cell = cell->GetNextCell(direction)) {
        if (cell == target) return passed.size();
        passed.push_back(cell);
    }
    return std::nullopt;
}

}  // namespace

float _DEFINE::GetValue(std::string_view astrName) {
    // The optional tells "not loaded yet" from "loaded but empty", so a file that could not be
    // read is not tried again at each lookup.
    if (!msDefineValueDic) LoadDefineXml("Data_Client/Define");
    const auto found = msDefineValueDic->find(astrName);
    return found == msDefineValueDic->end() ? 0 : found->second;
}

void _DEFINE::LoadDefineXml(std::string_view astrPath) {
    // Emplacing first drops the values of an earlier load, and marks the map as loaded even when
    // the reading below fails.
    auto& values = msDefineValueDic.emplace();
    const auto text = Resources::LoadText(astrPath);
    if (!text) return;
    try {
        for (const XmlNode& entry : ParseXml(*text, astrPath).children) {
            const auto number = ParseFloat(entry.text);
            if (!number) {
                // A bad entry is skipped and the rest still load. For a repeated name the first
                // value stays, since `try_emplace` does not overwrite.
                Debug::LogError("@@ Error : Define is not a number : " + entry.name);
            } else if (!values.try_emplace(entry.name, *number).second) {
                Debug::LogError("@@ Error : Define is repeated : " + entry.name);
            }
        }
    } catch (const XmlError& error) {
        Debug::LogError(Format("@@ Error : Define file is unreadable : {0}", error.what()));
    }
}

E_ROTATION_DIR _DEFINE::GetCellDir(const Ref<uCell>& aFrom, const Ref<uCell>& aTo) {
    using enum E_ROTATION_DIR;
    const auto clockwise = CountSteps(aFrom, aTo, eRD_CW);
    const auto counterClockwise = CountSteps(aFrom, aTo, eRD_CCW);
    // An empty optional compares as less than any number, so an unreachable direction would win
    // below if it were not ruled out here. Three steps clockwise against seven gives `eRD_CW`;
    // five against five, or a cell against itself, gives none.
    if (!clockwise || !counterClockwise || clockwise == counterClockwise) return eRD_NONE;
    return clockwise < counterClockwise ? eRD_CW : eRD_CCW;
}

void _DEFINE::NumberValueChange(const Ref<Label>& aLabel, int aiCurrent, int& aiPrev) {
    aLabel->SetText(ToText(aiCurrent));
    if (aiPrev != -1 && aiPrev != aiCurrent) {
        const Ref<SceneObject> object = aLabel->Object();
        // A pulse may still be running. It is stopped and the scale put back to one first, or the
        // new pulse would start from a half-grown label and leave it at the wrong size.
        Tween::KillAll(*object);
        object->SetLocalScale(kOne);
        Tween::Scale(object, kPulseScale, kPulseSeconds).Loops(2, LoopMode::ThereAndBack);
    }
    // Stored even without a pulse, so a first call with -1 only records the number and the next
    // change can pulse.
    aiPrev = aiCurrent;
}

void _DEFINE::NumberValueColor(const Ref<Label>& aLabel, int aiColorType, int aiCurrent, int& aiPrev) {
    NumberValueChange(aLabel, aiCurrent, aiPrev);
    aLabel->SetColor(CustomColor::TypeToColor(aiColorType));
}

Color _DEFINE::NumverValueColor_CardCost(int aiBase, int aiCurrent) {
    if (aiCurrent == aiBase) return CustomColor::White;
    return aiCurrent < aiBase ? CustomColor::UpStatus : CustomColor::DownStatus;
}

Color _DEFINE::NumverValueColor_CardStat(int aiBase, int aiCurrent) {
    if (aiCurrent == aiBase) return CustomColor::White;
    return aiCurrent > aiBase ? CustomColor::UpStatus : CustomColor::DownStatus;
}

int _DEFINE::NumberValueColorType(int aiBase, int aiCurrent, int aiMax) {
    // The maximum is tested first, so it outranks the base: with base 3, current 5 and maximum 6
    // the result is red, although 5 is above the base.
    if (aiCurrent < aiMax) return CustomColor::RedType;
    return aiCurrent > aiBase ? CustomColor::GreenType : CustomColor::WhiteType;
}

AnimatorStateInfo _DEFINE::GetAnimatorStateInfo(const Ref<Animator>& aAnimator, std::string_view astrState) {
    const AnimatorStateInfo current = aAnimator->CurrentState();
    // During a transition the wanted state may still be the next one. That one is returned without
    // a check of its name.
    return current.IsName(astrState) ? current : aAnimator->NextState();
}

void _DEFINE::GetAnimatorStateInfo(const Ref<Animator>& aAnimator, std::string_view astrState,
                                   AnimatorStateInfo& aInfo) {
    aInfo = GetAnimatorStateInfo(aAnimator, astrState);
}

Routine _DEFINE::CoCheckAniEnd(Ref<Animator> aAnimator, std::string astrState, Action aCallback) {
    while (aAnimator && GetAnimatorStateInfo(aAnimator, astrState).normalizedTime < kAnimationEnd) co_await NextFrame();
    // The loop ends either because the state has played out or because the animator is gone; this
    // second test tells the two apart.
    if (aAnimator) aCallback();
}

Routine _DEFINE::CoWaitCallback(float afSeconds, Action aCallback) {
    co_await Seconds(afSeconds);
    aCallback();
}

Color _DEFINE::IntToColor(int aiColor) {
    // The mask also removes the sign bits that the shift brings in when the alpha is 0x80 or more
    // and the int is negative. 0x80FF4000 gives alpha 128, red 255, green 64, blue 0.
    const auto byteAt = [aiColor](int shift) { return static_cast<float>(aiColor >> shift & 0xff); };
    return Color::FromBytes(byteAt(16), byteAt(8), byteAt(0), byteAt(24));
}

int _DEFINE::ColorToInt(Color aColor) {
    // Without the clamp, a channel above 1 would exceed 255 and spill into the bits of its
    // neighbour.
    const auto byteOf = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return byteOf(aColor.a) << 24 | byteOf(aColor.r) << 16 | byteOf(aColor.g) << 8 | byteOf(aColor.b);
}

void _DEFINE::SetLocalPosXY(const Ref<SceneObject>& aObject, float x, float y) {
    // The depth is read back and kept; the two setters below keep the other axis in the same way.
    aObject->SetLocalPosition({x, y, aObject->LocalPosition().z});
}

void _DEFINE::SetLocalPosX(const Ref<SceneObject>& aObject, float x) {
    SetLocalPosXY(aObject, x, aObject->LocalPosition().y);
}

void _DEFINE::SetLocalPosY(const Ref<SceneObject>& aObject, float y) {
    SetLocalPosXY(aObject, aObject->LocalPosition().x, y);
}
