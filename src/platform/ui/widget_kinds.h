// The kinds of component that the widget walk and placements read in every frame.
#pragma once

#include "platform/scene/scene_object.h"

class Button;
class Panel;
class ScrollView;
class Widget;

/// The kind of exactly `T`, which the classes derived from it share; 0 for the classes without one.
template <class T>
inline constexpr ComponentKind kKindOf = 0;
template <>
inline constexpr ComponentKind kKindOf<Widget> = 1;
template <>
inline constexpr ComponentKind kKindOf<Button> = 2;
template <>
inline constexpr ComponentKind kKindOf<Panel> = 3;
template <>
inline constexpr ComponentKind kKindOf<ScrollView> = 4;
