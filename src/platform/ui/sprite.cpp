/*
 * Finds an image by name and draws it whole, sliced or partly uncovered. `Draw` works out the
 * uncovered part in the unit square, and `Mapping` turns that into places on the rectangle and on
 * the image. The lookup is kept until a name changes, so asking for the image again costs two
 * string comparisons.
 */
#include "platform/ui/sprite.h"

#include "platform/render/quad_batch.h"
#include "platform/scene/registry.h"
#include "platform/ui/rect_maths.h"

REGISTER_COMPONENT(Sprite);

namespace {

bool IsSliced(const Image& image) {
    const SliceBorder& border = image.Border();
    return border.left + border.bottom + border.right + border.top > 0;
}

// A 50 by 50 shape in a 200 by 100 box is scaled by 2, the smaller ratio, and centred. A shape
// without extent would divide by zero, so it gets the whole box.
Rect Fitted(const Rect& box, Vector2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return box;
    const Vector2 size = shape * std::min(box.width / shape.x, box.height / shape.y);
    return RectAt(box.Centre() - size / 2.f, size);
}

/// Points of the unit square, as they fall on the sprite's rectangle and on its image.
struct Mapping {
    Rect rect;
    bool flipX, flipY;

    Vector2 Position(Vector2 unit) const { return LowCorner(rect) + unit * SizeOf(rect); }
    // Flipping changes only where the image is read, so a fill still starts from the same side of
    // the rectangle.
    Vector2 Uv(Vector2 unit) const { return {flipX ? 1 - unit.x : unit.x, flipY ? 1 - unit.y : unit.y}; }
};

Rect FilledPart(Fill fill, float amount, bool inverted) {
    const float start = inverted ? 1 - amount : 0;
    if (fill == Fill::Horizontal) return {start, 0, amount, 1};
    if (fill == Fill::Vertical) return {0, start, 1, amount};
    return {0, 0, 1, 1};
}

/// One triangle for each eighth of the turn, so that none spans a corner. The sweep runs clockwise from `start`, or
/// against the clock when inverted.
void DrawRadial(QuadBatch& batch, const Image& image, const Mapping& map, float sweep, float start, bool inverted,
                const Paint& paint) {
    constexpr float kEighth = 0.125f;
    const Vector2 middle(0.5f);
    auto onEdge = [&](float turn) {
        const float angle = glm::radians(360 * (inverted ? -(start + turn) : start + turn));
        const Vector2 ray(std::sin(angle), std::cos(angle));
        // Stretches the ray until it meets the edge of the unit square: at an eighth of a turn it
        // ends at the corner (1, 1).
        return middle + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    // Up to the next eighth of the whole turn, wherever the sweep starts; the slack keeps a rounding from leaving a
    // sliver.
    constexpr float kSlack = 1e-4f;
    for (float turn = 0, next = 0; turn < sweep; turn = next) {
        // The corners lie at odd eighths of the whole turn. With a start of 0.1 the first triangle
        // ends at 0.025, the next at 0.15.
        next = std::min((std::floor((start + turn) / kEighth + kSlack) + 1) * kEighth - start, sweep);
        const Vector2 from = onEdge(turn), to = onEdge(next);
        // The last corner is given twice, which makes the quad a triangle.
        batch.DrawQuad(image, {map.Position(middle), map.Position(from), map.Position(to), map.Position(to)},
                       {map.Uv(middle), map.Uv(from), map.Uv(to), map.Uv(to)}, SizeOf(map.rect), paint);
    }
}

}  // namespace

const ImagePtr& Sprite::GetImage() const {
    if (sprite != mFoundSprite || atlas != mFoundAtlas) {
        mFoundSprite = sprite;
        mFoundAtlas = atlas;
        // The atlas is tried first; the bare name is looked up only when that finds nothing.
        mImage = atlas.empty() || sprite.empty() ? nullptr : Image::TryFind(atlas + "/" + sprite);
        if (!mImage) mImage = Image::Find(sprite);
    }
    return mImage;
}

void Sprite::SetNativeSize() {
    if (GetImage()) size = GetImage()->Size();
}

void Sprite::SetFillAmount(float amount) {
    fillAmount = Clamp01(amount);
}

void Sprite::SetGrey(float amount, float bright) {
    grey = amount;
    brightness = bright;
}

Vector2 Sprite::Size() const {
    return size == Vector2(0) && GetImage() ? GetImage()->Size() : size;
}

void Sprite::Draw(QuadBatch& batch, Paint paint) {
    const Image* image = GetImage().get();
    // `fillAmount` is public and may be set without `SetFillAmount`, so it is clamped again here.
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (!image || amount == 0) return;
    paint.grey = std::max(paint.grey, grey);
    paint.brightness *= brightness;
    paint.additive = additive;
    if (gradient != kWhite) paint.bottomColor = paint.color * gradient;

    const Mapping map{keepAspect ? Fitted(LocalRect(), image->Size()) : LocalRect(),
                      flip == Flip::Horizontal || flip == Flip::Both, flip == Flip::Vertical || flip == Flip::Both};
    if (fill == Fill::Radial) {
        return DrawRadial(batch, *image, map, amount * Clamp01(fillTurns), fillStart, fillInverted, paint);
    }

    const Rect part = FilledPart(fill, amount, fillInverted);
    const Rect rect = RectAt(map.Position(LowCorner(part)), SizeOf(part) * SizeOf(map.rect));
    // A sliced image is given just the shorter rectangle, while a plain one is cropped to the
    // matching part below.
    if (IsSliced(*image)) return batch.DrawSliced(*image, rect, paint, map.flipX, map.flipY, borderScale);
    const Vector2 uv = map.Uv(LowCorner(part));
    // A flip makes this extent negative: a quarter filled from the left reads from 1 back to 0.75.
    batch.Draw(*image, rect, paint, RectAt(uv, map.Uv(HighCorner(part)) - uv));
}
