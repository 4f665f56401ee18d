// A lit primitive.
#pragma once

#include <memory>

#include "platform/render/gpu.h"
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

    /// The sides that a round shape this many pixels across needs to look round.
    static int SegmentsFor(float pixels);

protected:
    std::string_view DefaultShader() const override { return IsFlat() ? "Unlit" : "Lit"; }

private:
    bool IsFlat() const { return shape == Shape::Quad || shape == Shape::Billboard; }
    Matrix4 Placement(const DrawContext& context) const;
    /// Whether its mesh is that of the unit size, stretched: then renderers of any size share it.
    bool Stretches() const;
    /// With as many sides as it needs to look round at that size.
    void ChooseSegments(float pixels);
    /// Flat ones are placed on the processor and join the widgets' draw calls; the rest GL keeps.
    const Mesh& FlatMesh();
    const GpuMesh& KeptMesh();

    struct Recipe {
        Shape shape = Shape::Box;
        Vector3 size = kZero;
        float radius = 0;
        int segments = 0;

        bool operator==(const Recipe&) const = default;
    };
    Recipe mRecipe, mBuilt;
    int mSegments = 0;
    Mesh mMesh;
    std::shared_ptr<const GpuMesh> mKept;

    FIELDS(shape, size, radius);
};
