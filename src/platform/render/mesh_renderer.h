// A lit primitive.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

/// Draws one primitive. A model is a tree of objects with these.
class MeshRenderer : public Renderer {
public:
    bool IsBlended() override;
    void Draw(DrawContext& context) override;

    Shape shape = Shape::Box;
    Vector3 size = kOne;
    /// As for `Mesh::Build`.
    float radius = 0;

protected:
    std::string_view DefaultShader() const override { return IsFlat() ? "Unlit" : "Lit"; }

private:
    bool IsFlat() const { return shape == Shape::Quad || shape == Shape::Billboard; }
    Matrix4 Placement(const DrawContext& context) const;
    /// With as many sides as it needs to look round at that size.
    const Mesh& MeshFor(float pixels);

    struct Recipe {
        Shape shape = Shape::Box;
        Vector3 size = kZero;
        float radius = 0;
        int segments = 0;

        bool operator==(const Recipe&) const = default;
    };
    Recipe mRecipe;
    Mesh mMesh;

    FIELDS(shape, size, radius);
};
