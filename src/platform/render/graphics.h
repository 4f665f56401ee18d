// Drawing a frame.
#pragma once

#include "platform/render/bitmap.h"

/// Draws what the cameras see. Nothing else needs GL, and it starts at the first picture; if it cannot, that throws.
class Graphics {
public:
    static void DrawToWindow();
    /// Draws at the screen's size into a hidden surface, and waits until that is done.
    static void DrawHidden();
    /// The same, read back.
    static Bitmap Capture();
    /// Of the last picture.
    static int DrawCalls();
    /// Of the last picture: those that the scene handed over, before GL turns away the ones that face away.
    static int Triangles();
};
