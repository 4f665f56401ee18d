/*
 * Turns the pointer messages sent to an object into runs of public `HandlerList`s. A private
 * handler takes the message and runs the list that matches it; a press message splits by its flag
 * into `onPress` or `onRelease`. The lists run without extra arguments, so bound handlers get just
 * their own.
 */
#pragma once

#include "platform/ui/handler_list.h"

/// Hands the pointer messages of its object, and each frame's update, to whoever listens.
class EventTrigger : public Component {
public:
    void OnUpdate() override { onUpdate(); }

    HandlerList onPress, onRelease, onClick, onDragStart, onDrag, onDragEnd, onDragOver, onDragOut, onUpdate;

    FIELDS(onPress, onRelease, onClick, onDragStart, onDrag, onDragEnd, onDragOver, onDragOut, onUpdate);

private:
    void OnPress(bool pressed) { (pressed ? onPress : onRelease)(); }
    void OnClick() { onClick(); }
    void OnDragStart() { onDragStart(); }
    void OnDrag() { onDrag(); }
    void OnDragEnd() { onDragEnd(); }
    void OnDragOver() { onDragOver(); }
    void OnDragOut() { onDragOut(); }

    HANDLERS(OnPress, OnClick, OnDragStart, OnDrag, OnDragEnd, OnDragOver, OnDragOut);
};
