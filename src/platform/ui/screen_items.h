// What a player would see and could touch, for whoever plays without eyes.
#pragma once

#include "platform/scene/component.h"

struct ScreenItem {
    Ref<SceneObject> object;
    /// The part that is in view, in screen pixels, y up.
    Rect rect;
    /// A label's text without markup, or what a component that `ShowsText` draws; for anything else that can be
    /// touched, that of the first of those under it.
    std::string text;
    /// A tap at the centre of `rect` would reach it.
    bool touch = false;
};

/// Every visible label, collider and drawn text, in the order of the tree.
std::vector<ScreenItem> ListScreenItems();

/// Any object, by its collider, its widget or else the widgets under it. Nothing when none of that is in view.
std::optional<ScreenItem> DescribeOnScreen(const SceneObject& object);

/// What a tap there would reach: an object of the interface or else, as the cameras see it, one of the board.
Ref<SceneObject> ObjectAtPoint(Vector2 screen);
