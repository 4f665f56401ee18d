// Pixels in memory.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

struct SDL_Surface;

/// Pixels in memory, top row first, with colours premultiplied by alpha.
class Bitmap {
public:
    using Pixel = glm::u8vec4;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0));
    /// Copies and frees the surface. Null gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface, bool premultiplied = false);

    glm::ivec2 Size() const { return mSize; }
    bool IsEmpty() const { return mPixels.empty(); }
    bool IsOpaque() const;
    Pixel& At(int x, int y) { return mPixels[static_cast<size_t>(y * mSize.x + x)]; }
    Pixel At(int x, int y) const { return mPixels[static_cast<size_t>(y * mSize.x + x)]; }
    Pixel* Data() { return mPixels.data(); }
    const Pixel* Data() const { return mPixels.data(); }
    /// Interpolated, from 0 to 255, with the edge repeated. Pixel centres lie at halves.
    glm::vec4 Sample(glm::vec2 point) const;

    Bitmap Resized(glm::ivec2 size) const;
    /// Cut, or filled up by repeating the edge, on the right and at the bottom.
    Bitmap Cropped(glm::ivec2 size) const;
    /// Without its clear margins; `corner` receives where the rest began.
    Bitmap Trimmed(glm::ivec2& corner) const;
    /// The shape in white, grown by `radius` on a margin of that many pixels, rounded up.
    Bitmap Grown(float radius) const;
    /// With a margin of one pixel, clear or repeating the edge, so that filtering never reads a neighbour.
    Bitmap Padded(bool repeatEdge) const;
    /// The content of a PNG file. Meant for opaque bitmaps.
    std::string EncodePng() const;

private:
    Bitmap ResizedAndTransposed(int width) const;

    glm::ivec2 mSize{0};
    std::vector<Pixel> mPixels;
};
