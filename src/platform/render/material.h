// Shaders, materials and their named values.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/render/image.h"

struct BindContext;
struct Paint;

/// Render queues: lower is drawn earlier.
inline constexpr int kOpaqueQueue = 2000, kBlendedQueue = 3000;

/// One of the built-in ways to colour a surface. docs/engine.md lists them with the values that they read.
struct Shader {
    enum class Look { Plain, Hit, Hide, Dissolve, DissolveByHeight };

    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);

    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalColor(std::string_view name, Color value);
    static float GlobalFloat(std::string_view name, float fallback = 0);
    static Color GlobalColor(std::string_view name, Color fallback = kWhite);
    static void ClearGlobals();

    std::string_view name;
    Look look = Look::Plain;
    bool lit = false;
    bool additive = false;
    /// Follows "_GlobalBrightness".
    bool stage = false;
};

/// A shader, an image and named values. A material is shared; `Copy` gives one to change alone.
class Material {
public:
    /// An unknown shader is logged and taken as "Lit".
    explicit Material(std::string_view shader = "Lit");
    /// Reads "Shader; _Name=value; ...", where a value is a colour or up to four numbers.
    /// Throws `std::invalid_argument`.
    static std::shared_ptr<Material> Parse(std::string_view text);
    /// The material that a resource's ".mat" file holds as text; null when there is no such file.
    static std::shared_ptr<Material> Load(std::string_view name);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    const Shader& GetShader() const { return *mShader; }
    void SetShader(const Shader& shader) { mShader = &shader; }
    const ImagePtr& MainTexture() const { return mTexture; }
    void SetMainTexture(ImagePtr texture) { mTexture = std::move(texture); }
    /// Unless one is set, the renderer chooses by whether it blends.
    std::optional<int> RenderQueue() const { return mQueue; }
    void SetRenderQueue(int queue) { mQueue = queue; }

    bool Has(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, Color fallback = kWhite) const;
    Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0)) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value, 0, 0, 0)); }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, Vector4 value);
    /// Takes over every value that the other has.
    void SetValuesFrom(const Material& other);

    /// Adds its colour, grey, brightness and blending to a paint.
    void ApplyTo(Paint& paint) const;
    /// How much of a widget's picture shows, from the left.
    float ShownFraction() const;

    using Values = std::vector<std::pair<std::string, Vector4>>;

private:
    const Shader* mShader;
    ImagePtr mTexture;
    std::optional<int> mQueue;
    Values mValues;
};

using MaterialPtr = std::shared_ptr<Material>;

void ReadFieldText(std::string_view text, MaterialPtr& value, const BindContext&);
/// "#rrggbb", "#rrggbbaa" or a colour of the theme, optionally followed by an alpha.
std::optional<Color> ParseColor(std::string_view text);
