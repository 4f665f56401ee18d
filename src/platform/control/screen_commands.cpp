/*
 * Plays the pointer and keyboard for requests and describes what is on screen. A request names a
 * place by point, path or label text; PointOf turns it into a pointer position, the handlers feed
 * Input, and App::Step runs the frames in which the application can respond. The held state in
 * Input links press, move and release across requests. WriteScreenItems reports rectangles in the
 * coordinates that "at" takes, so a point read from a look can be sent back.
 */
#include "platform/control/screen_commands.h"

#include "platform/app/app.h"
#include "platform/control/control_channel.h"
#include "platform/core/text.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/screen_items.h"

namespace {

/// A move passes through points between, as a finger does.
constexpr int kMoveFrames = 4;

// Walks depth first, parents before children; an inactive object hides its whole subtree. An end
// that starts with a slash must be the full path, and any other must begin at a name:
// "Buttons/Play" matches "/Menu/Buttons/Play" but not "/Menu/OldButtons/Play".
void AddMatches(const SceneObject& object, const std::string& above, std::string_view end,
                std::vector<const SceneObject*>& found) {
    if (!object.IsActiveInHierarchy()) return;
    const std::string path = above + "/" + object.Name();
    if (end.starts_with('/') ? path == end : path.ends_with(end) && path[path.size() - end.size() - 1] == '/')
        found.push_back(&object);
    for (const auto& child : object.OwnedChildren()) AddMatches(*child, path, end, found);
}

std::vector<const SceneObject*> ActiveObjectsAt(std::string_view pathEnd) {
    std::vector<const SceneObject*> found;
    Scenes::ForEachRoot([&](SceneObject& root) { AddMatches(root, "", pathEnd, found); });
    return found;
}

std::vector<ScreenItem> ItemsAt(std::string_view pathEnd) {
    std::vector<ScreenItem> items;
    for (const SceneObject* object : ActiveObjectsAt(pathEnd)) {
        if (auto item = DescribeOnScreen(*object)) items.push_back(std::move(*item));
    }
    return items;
}

/// The labels that read exactly so or, when there are none, those that hold it.
std::vector<ScreenItem> ItemsReading(std::string_view text) {
    std::vector<ScreenItem> items = ListScreenItems();
    std::erase_if(items, [](const ScreenItem& item) { return !item.object->GetComponent<Label>(); });
    // With "Play" and "Play again" on screen, "Play" finds just the first and "again" the second.
    const bool exact = std::ranges::find(items, text, &ScreenItem::text) != items.end();
    std::erase_if(items,
                  [&](const ScreenItem& item) { return exact ? item.text != text : !Contains(item.text, text); });
    return items;
}

/// Where a request points, on the screen; nothing when it names no place.
std::optional<Vector2> PointOf(const ControlRequest& request, bool mustReach) {
    if (request.at) {
        if (request.at->size() != 2) throw ControlError("\"at\" needs [x,y]");
        // Requests count y down from the top, the pointer up from the bottom: 20 on a screen 720
        // high becomes 700.
        return Vector2((*request.at)[0], static_cast<float>(Screen::Height()) - (*request.at)[1]);
    }
    if (!request.path && !request.text) return std::nullopt;
    const std::string& name = request.path ? *request.path : *request.text;
    const auto items = request.path ? ItemsAt(name) : ItemsReading(name);
    if (items.empty()) throw ControlError(Format("\"{0}\" is not shown", name));
    if (const auto reached = std::ranges::find_if(items, &ScreenItem::touch); reached != items.end())
        return reached->rect.Centre();

    const Vector2 centre = items.front().rect.Centre();
    if (!mustReach) return centre;
    const Ref<SceneObject> cover = ObjectAtPoint(centre);
    throw ControlError(cover ? Format("\"{0}\" is covered by {1}", name, cover->Path())
                             : Format("\"{0}\" takes no touch", name));
}

Vector2 RequiredPoint(const ControlRequest& request, bool mustReach) {
    const auto point = PointOf(request, mustReach);
    if (!point) throw ControlError("the pointer needs \"path\", \"text\" or \"at\"");
    return *point;
}

void Glide(Vector2 to, int frames) {
    const Vector2 from = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // The last frame takes the target itself, so rounding cannot leave the pointer beside it.
        // Four frames pass a quarter, half and three quarters of the way first.
        Input::FeedPointerMove(
            frame == frames ? to : Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        App::Step();
    }
}

void LiftPointer() {
    Input::FeedPointerButton(false);
    App::Step();
}

void Press(const ControlRequest& request, JsonWriter&) {
    if (Input::PointerHeld()) throw ControlError("the pointer is already pressed");
    // The point is worked out first, so a place that cannot be reached leaves the pointer as it
    // was.
    Input::FeedPointerMove(RequiredPoint(request, true));
    Input::FeedPointerButton(true);
    App::Step();
}

void Move(const ControlRequest& request, JsonWriter&) {
    Glide(RequiredPoint(request, false), std::max(request.frames.value_or(kMoveFrames), 1));
}

void Release(const ControlRequest& request, JsonWriter&) {
    if (!Input::PointerHeld()) throw ControlError("the pointer is not pressed");
    // With a place this ends a drag; without one the pointer lifts where it is. A place that is
    // not found fails the request with the pointer still held.
    if (const auto point = PointOf(request, false)) Glide(*point, kMoveFrames);
    LiftPointer();
    App::Step();
}

// Takes four frames: the press, one more held, the lift and one after it.
void Tap(const ControlRequest& request, JsonWriter& answer) {
    Press(request, answer);
    // Code that polls the pointer sees a frame that is held and not the first.
    App::Step();
    LiftPointer();
    App::Step();
}

void Type(const ControlRequest& request, JsonWriter&) {
    if (!request.text) throw ControlError("type needs \"text\"");
    if (!InputField::Focused()) throw ControlError("no input field has the focus");
    Input::FeedText(*request.text);
    App::Step();
}

/// "ctrl+" may come before the key's name.
void StrikeKey(const ControlRequest& request, JsonWriter&) {
    constexpr std::string_view kControl = "ctrl+";
    if (!request.name) throw ControlError("key needs \"name\"");
    const bool control = request.name->starts_with(kControl);
    const auto key = KeyFromName(request.name->substr(control ? kControl.size() : 0));
    if (!key) {
        throw ControlError(Format("unknown key \"{0}\": a key is one printable letter or one of {1}", *request.name,
                                  Join(KeyNames(), ", ")));
    }
    // One frame has the key down and the next has it up. Control is fed first, so that it is
    // already down when the key arrives.
    for (const bool down : {true, false}) {
        if (control) Input::FeedKey(Key::Control, down);
        Input::FeedKey(*key, down);
        App::Step();
    }
}

const ControlCommand kCommands[] = {{"tap", Tap},         {"press", Press}, {"move", Move},
                                    {"release", Release}, {"type", Type},   {"key", StrikeKey}};

struct LookItem {
    std::string path;
    std::array<int, 4> rect;
    std::string text;
    bool touch;

    FIELDS(path, rect, text, touch);
};

}  // namespace

void WriteScreenItems(JsonWriter& answer) {
    std::vector<LookItem> items;
    for (const auto& [object, rect, text, touch] : ListScreenItems()) {
        // The top edge is y plus height before the flip: y 100 and height 50 on a screen 720 high
        // give 570.
        const int top = Screen::Height() - RoundToInt(rect.y + rect.height);
        items.push_back({object->Path(),
                         {RoundToInt(rect.x), top, RoundToInt(rect.width), RoundToInt(rect.height)},
                         ValidUtf8(text),
                         touch});
    }
    answer("items", items);
}

bool IsTextShown(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<Label>(), [text](const Ref<Label>& label) {
        return label->IsEnabled() && Contains(label->PlainText(), text) && DescribeOnScreen(*label->Object());
    });
}

bool IsObjectShown(std::string_view path) {
    return std::ranges::any_of(ActiveObjectsAt(path), [](const SceneObject* object) {
        if (Placement::Of(*object).IsFadedOut()) return false;
        // An object without a widget in it has nothing to find on screen, so being active and not
        // faded out is enough.
        return !object->GetComponentInChildren<Widget>() || DescribeOnScreen(*object);
    });
}
