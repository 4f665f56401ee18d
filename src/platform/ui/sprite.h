#pragma once

#include "platform/render/image.h"
#include "platform/ui/widget.h"

NAMED_ENUM(Flip, None, Horizontal, Vertical, Both);

/// How `fillAmount` uncovers a sprite: from the left, from the bottom, or clockwise from the top.
NAMED_ENUM(Fill, None, Horizontal, Vertical, Radial);

/// Shows an image by name. An image with a border is sliced. A size of 0 is the image's own.
class Sprite : public Widget {
public:
    const std::string& SpriteName() const { return sprite; }
    /// An empty name shows nothing.
    void SetSpriteName(std::string_view name) { sprite = name; }
    const std::string& Atlas() const { return atlas; }
    /// The folder of images that is searched first.
    void SetAtlas(std::string_view name) { atlas = name; }
    const ImagePtr& GetImage() const;
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount);
    /// `SetGrey(0)` is the plain look.
    void SetGrey(float amount, float bright = 1);

    Vector2 Size() const override;
    void Draw(QuadBatch& batch, Paint paint) override;

    std::string sprite;
    std::string atlas;
    Flip flip = Flip::None;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool fillInverted = false;
    /// A radial fill begins this far round, in turns from the top, and a full one sweeps `fillTurns`: an arc of a
    /// quarter turn from the left fills with 0.75 and 0.25.
    float fillStart = 0;
    float fillTurns = 1;
    /// Fits the image inside the size without stretching it.
    bool keepAspect = false;
    float borderScale = 1;
    float grey = 0;
    float brightness = 1;
    bool additive = false;
    /// Multiplies the colour towards the bottom.
    Color gradient{1, 1, 1, 1};

    FIELDS(sprite, atlas, flip, fill, fillAmount, fillInverted, fillStart, fillTurns, keepAspect, borderScale, grey,
           brightness, additive, gradient);

private:
    mutable ImagePtr mImage;
    mutable std::string mFoundSprite, mFoundAtlas;
};
