/*
 * Turns SDL surfaces into premultiplied RGBA pixels, reshapes those on the CPU and encodes them as
 * PNG. The reshaping methods leave their source as it is and return a new bitmap, so calls can be
 * chained. Because colours are already weighted by alpha, scaling and interpolation can average
 * the four channels alike, and clear pixels add no colour of their own. An empty source yields an
 * empty or a clear result in the methods that test for it, while sampling needs at least one
 * pixel.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The weight is 1 at distance 0, 0 at 1 and from 2 on, and slightly negative between 1 and 2,
// which keeps edges crisp. At 0.5 it is (0.75 - 2.5) * 0.25 + 1 = 0.5625; at 1.5 it is -0.0625.
float CatmullRom(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
    return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

}  // namespace

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : mSize(size), mPixels(static_cast<size_t>(size.x * size.y), fill) {}

Bitmap Bitmap::Take(SDL_Surface* surface, bool premultiplied) {
    // Owned before anything can fail, so the caller's surface is freed on each way out.
    const SurfacePtr original(surface, SDL_FreeSurface);
    if (!original) return {};
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};
    Bitmap bitmap({rgba->w, rgba->h});
    Pixel* out = bitmap.Data();
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond four bytes per pixel.
        const uint8_t* in = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, in += 4, ++out) {
            // A weight of 255 leaves the colour unchanged. Adding 127 rounds to the nearest: 201
            // at alpha 128 gives 101, where plain division would give 100.
            const int weight = premultiplied ? 255 : in[3];
            out->r = static_cast<uint8_t>((in[0] * weight + 127) / 255);
            out->g = static_cast<uint8_t>((in[1] * weight + 127) / 255);
            out->b = static_cast<uint8_t>((in[2] * weight + 127) / 255);
            out->a = in[3];
        }
    }
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(mPixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

glm::vec4 Bitmap::Sample(glm::vec2 point) const {
    // Taking off a half puts pixel centres on whole indices: x = 2.25 becomes 1.75, a quarter of
    // column 1 and three quarters of column 2. The clamp keeps the point from going negative, so
    // the truncation below rounds down.
    point = glm::clamp(point - 0.5f, glm::vec2(0), glm::vec2(mSize - 1));
    const glm::ivec2 low = point, high = glm::min(low + 1, mSize - 1);
    const glm::vec2 part = point - glm::vec2(low);
    const auto across = [&](int y) { return glm::mix(glm::vec4(At(low.x, y)), glm::vec4(At(high.x, y)), part.x); };
    return glm::mix(across(low.y), across(high.y), part.y);
}

Bitmap Bitmap::Cropped(glm::ivec2 size) const {
    if (size == mSize) return *this;
    Bitmap result(size);
    if (IsEmpty()) return result;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) result.At(x, y) = At(std::min(x, mSize.x - 1), std::min(y, mSize.y - 1));
    }
    return result;
}

Bitmap Bitmap::Resized(glm::ivec2 size) const {
    if (IsEmpty()) return Bitmap(size);
    // Each pass scales one axis and swaps the two, so the second pass also turns the picture
    // upright again.
    return size == mSize ? *this : ResizedAndTransposed(size.x).ResizedAndTransposed(size.y);
}

Bitmap Bitmap::ResizedAndTransposed(int width) const {
    Bitmap result({mSize.y, width});
    const float step = static_cast<float>(mSize.x) / width;
    // When shrinking, the kernel widens with the step so that no source pixel is skipped. From 100
    // pixels to 25 the step is 4; the first centre is 1.5 and its kernel reaches 8 to either side,
    // cut to pixels 0 to 9.
    const float spread = std::max(step, 1.f);
    std::vector<float> weights;
    for (int x = 0; x < width; ++x) {
        const float centre = (x + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
        const int last = std::min(mSize.x - 1, static_cast<int>(centre + 2 * spread));
        weights.clear();
        float total = 0;
        for (int i = first; i <= last; ++i) total += weights.emplace_back(CatmullRom((i - centre) / spread));
        // Near an edge part of the kernel is cut off. Dividing by what remains keeps a flat colour
        // flat.
        for (float& weight : weights) weight /= total;
        for (int y = 0; y < mSize.y; ++y) {
            const Pixel* in = Data() + y * mSize.x + first;
            // The half makes the truncation to bytes round to the nearest.
            glm::vec4 sum(0.5f);
            for (const float weight : weights) sum += glm::vec4(*in++) * weight;
            // Negative weights can overshoot. Alpha is held to 0 to 255 and colours to at most
            // alpha, as premultiplied pixels require.
            result.At(y, x) = glm::clamp(sum, 0.f, std::clamp(sum.a, 0.f, 255.f));
        }
    }
    return result;
}

Bitmap Bitmap::Trimmed(glm::ivec2& corner) const {
    // Starts inside out, so the first visible pixel sets both corners. If there is none, `high`
    // stays at -1 and `corner` receives the size.
    glm::ivec2 low = mSize, high(-1);
    for (int y = 0; y < mSize.y; ++y) {
        for (int x = 0; x < mSize.x; ++x) {
            if (At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    corner = low;
    if (high.x < 0) return {};
    Bitmap result(high - low + 1);
    for (int y = 0; y < result.mSize.y; ++y) {
        std::copy_n(Data() + (low.y + y) * mSize.x + low.x, result.mSize.x, &result.At(0, y));
    }
    return result;
}

Bitmap Bitmap::Grown(float radius) const {
    const int margin = static_cast<int>(std::ceil(radius));
    Bitmap result(mSize + 2 * margin);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            const float reach = radius - std::hypot(static_cast<float>(dx), static_cast<float>(dy));
            // At -1 or less the bonus would cancel even a full pixel.
            if (reach <= -1) continue;
            // A pixel's coverage tells how far into it the edge lies, so it adds to the reach.
            const int bonus = static_cast<int>(reach * 255);
            for (int y = 0; y < mSize.y; ++y) {
                const Pixel* in = Data() + y * mSize.x;
                Pixel* out = &result.At(margin + dx, margin + dy + y);
                for (int x = 0; x < mSize.x; ++x) {
                    const int alpha = std::min(in[x].a + bonus, 255);
                    // Overlapping copies of the shape keep the highest alpha, and clear pixels
                    // never spread. With radius 1.5, a full pixel two columns away has reach -0.5
                    // and bonus -127, which leaves 128.
                    if (in[x].a > 0 && alpha > out[x].a) out[x] = Pixel(static_cast<uint8_t>(alpha));
                }
            }
        }
    }
    return result;
}

Bitmap Bitmap::Padded(bool repeatEdge) const {
    Bitmap result(mSize + 2);
    if (IsEmpty()) return result;
    // Repeating also visits the rows just outside, which the clamp maps to the first and last.
    // Otherwise the margin stays clear as constructed.
    for (int y = repeatEdge ? -1 : 0; y < mSize.y + (repeatEdge ? 1 : 0); ++y) {
        const Pixel* row = Data() + std::clamp(y, 0, mSize.y - 1) * mSize.x;
        std::copy_n(row, mSize.x, &result.At(1, y + 1));
        if (!repeatEdge) continue;
        result.At(0, y + 1) = row[0];
        result.At(mSize.x + 1, y + 1) = row[mSize.x - 1];
    }
    return result;
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels without copying them, and the encoder only reads them, hence
    // the cast.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), mSize.x, mSize.y, 32,
                                                                mSize.x * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    // Room for pixels that do not compress at all, and for the file's own chunks.
    std::string bytes(mPixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    // The stream's position is the length of the file, so it must be read before the stream is
    // closed.
    bytes.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    if (!written) throw std::runtime_error(std::string("Cannot encode a PNG: ") + SDL_GetError());
    return bytes;
}
