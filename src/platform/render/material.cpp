/*
 * Holds the table of built-in shaders, the global values and the named values of materials, and
 * turns text into materials. The globals and a material's own values are lists of the same type
 * and go through the same two helpers. `Material::Parse` takes the text apart and passes each
 * value to `ParseValue`, which turns to `ParseColor` for what is not plain numbers. The getters
 * read the values later, with a fallback for a missing name, and `ApplyTo` works them into a
 * paint.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/render/quad_batch.h"
#include "platform/scene/assets.h"
#include "platform/scene/templates.h"

namespace {

using Look = Shader::Look;

// "Lit" must stay first, because the constructor of `Material` falls back on entry 0. Materials
// keep pointers into this table.
constexpr Shader kShaders[] = {
    {.name = "Lit", .lit = true},
    {.name = "Stage", .lit = true, .stage = true},
    {.name = "StageUnlit", .stage = true},
    {.name = "Unlit"},
    {.name = "Additive", .additive = true},
    {.name = "Hit", .look = Look::Hit, .lit = true},
    {.name = "Hide", .look = Look::Hide, .lit = true},
    {.name = "Dissolve", .look = Look::Dissolve, .lit = true},
    {.name = "DissolveY", .look = Look::DissolveByHeight, .lit = true},
    {.name = "Custom/RadialBlur"},
};

Material::Values globals;

// The pointer leads into the list, so it must not be kept across a `SetIn`, which may move the
// values when it appends one.
const Vector4* FindIn(const Material::Values& values, std::string_view name) {
    for (const auto& [key, value] : values) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Replaces a value of the same name, so a name occurs only once in a list and the first match is
// the right one.
void SetIn(Material::Values& values, std::string_view name, Vector4 value) {
    const auto found = std::ranges::find(values, name, &Material::Values::value_type::first);
    if (found == values.end()) {
        values.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

Color ColorOr(const Vector4* value, Color fallback) {
    return value ? Color{value->r, value->g, value->b, value->a} : fallback;
}

// Numbers fill the vector from x on and leave the rest 0: "1 2" gives (1, 2, 0, 0). Every word has
// to count, so five numbers stop at 4 of 5 and go on to `ParseColor`, which refuses more than two
// words, and the text throws.
Vector4 ParseValue(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    Vector4 value(0);
    int count = 0;
    for (const std::string& word : words) {
        if (const auto number = ParseFloat(word); number && count < 4) value[count++] = *number;
    }
    if (count > 0 && static_cast<size_t>(count) == words.size()) return value;
    const std::optional<Color> color = ParseColor(text);
    if (!color) throw std::invalid_argument(Format("\"{0}\" is neither numbers nor a colour", text));
    return {color->r, color->g, color->b, color->a};
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.empty() || words.size() > 2) return std::nullopt;
    const auto color = words[0].starts_with('#') ? Color::FromHex(words[0]) : Theme::FindColor(words[0]);
    if (!color || words.size() == 1) return color;
    const std::optional<float> alpha = ParseFloat(words[1]);
    // An unreadable alpha fails the whole text; the colour is not returned without it.
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

void ReadFieldText(std::string_view text, MaterialPtr& value, const BindContext&) {
    value = Material::Parse(text);
}

const Shader* Shader::Find(std::string_view name) {
    const auto* found = std::ranges::find(kShaders, name, &Shader::name);
    return found == std::end(kShaders) ? nullptr : found;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
    SetIn(globals, name, Vector4(value, 0, 0, 0));
}

void Shader::SetGlobalColor(std::string_view name, Color value) {
    SetIn(globals, name, {value.r, value.g, value.b, value.a});
}

float Shader::GlobalFloat(std::string_view name, float fallback) {
    const Vector4* value = FindIn(globals, name);
    return value ? value->x : fallback;
}

Color Shader::GlobalColor(std::string_view name, Color fallback) {
    return ColorOr(FindIn(globals, name), fallback);
}

void Shader::ClearGlobals() {
    globals.clear();
}

Material::Material(std::string_view shader) : mShader(Shader::Find(shader)) {
    if (mShader) return;
    EngineLog::WarningOnce(Format("Missing shader {0}", shader));
    mShader = &kShaders[0];
}

MaterialPtr Material::Load(std::string_view name) {
    const Asset file = Resources::Find(name, ".mat");
    return file ? Parse(Trim(file.Bytes())) : nullptr;
}

MaterialPtr Material::Parse(std::string_view text) {
    const std::vector<std::string> parts = SplitWords(text, ";");
    // Checked here because the constructor would only log an unknown shader and go on with "Lit",
    // whereas text must throw.
    if (parts.empty() || !Shader::Find(Trim(parts[0]))) {
        throw std::invalid_argument(Format("\"{0}\" does not begin with a shader", text));
    }
    const auto material = std::make_shared<Material>(Trim(parts[0]));
    for (const std::string& part : std::span(parts).subspan(1)) {
        const std::vector<std::string> sides = Split(part, '=');
        if (sides.size() != 2) throw std::invalid_argument(Format("\"{0}\" is not NAME=VALUE", part));
        // The image is kept apart from the values, so naming it here does not make `Has` true and
        // `SetValuesFrom` does not pass it on.
        if (Trim(sides[0]) == "_MainTex") {
            material->SetMainTexture(Image::Find(Trim(sides[1])));
        } else {
            material->SetVector(Trim(sides[0]), ParseValue(sides[1]));
        }
    }
    return material;
}

bool Material::Has(std::string_view name) const {
    return FindIn(mValues, name) != nullptr;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return GetVector(name, Vector4(fallback)).x;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    return ColorOr(FindIn(mValues, name), fallback);
}

Vector4 Material::GetVector(std::string_view name, Vector4 fallback) const {
    const Vector4* value = FindIn(mValues, name);
    return value ? *value : fallback;
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetIn(mValues, name, value);
}

void Material::SetValuesFrom(const Material& other) {
    for (const auto& [name, value] : other.mValues) SetVector(name, value);
}

// Builds on what the paint already holds: colours and brightness multiply, the stronger grey wins,
// and additive can be switched on but not off. A brightness of 0.5 on a paint at 0.5 gives 0.25,
// while greys of 0.3 and 0.5 give 0.5.
void Material::ApplyTo(Paint& paint) const {
    const Color color = GetColor("_Color");
    paint.color = paint.color * color;
    if (paint.bottomColor) paint.bottomColor = *paint.bottomColor * color;
    paint.grey = std::max(paint.grey, GetFloat("_GrayScale_Fade_1"));
    paint.brightness *= GetFloat("_BrightnessAmount", 1);
    paint.additive |= mShader->additive;
}

float Material::ShownFraction() const {
    return Clamp01(1 - GetFloat("PositionUV_X_1"));
}
