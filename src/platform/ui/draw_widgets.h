#pragma once

#include "platform/core/maths.h"

class Camera;
class QuadBatch;
class SceneObject;

/// Draws the widgets on the camera's layers, back to front.
void DrawWidgets(const Camera& camera, QuadBatch& batch);

/// The pixels of the screen that a rectangle in an object's space covers.
Rect ScreenBounds(const Camera& camera, const SceneObject& object, const Rect& local);
