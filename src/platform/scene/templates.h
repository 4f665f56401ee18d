// Object trees authored in XML. docs/engine.md describes the format.
#pragma once

#include <optional>

#include "platform/scene/assets.h"
#include "platform/scene/component.h"

struct BindContext;
struct XmlNode;

class Template {
public:
    /// An empty template.
    Template() = default;
    /// A built-in template such as "prefabUI/Util/prBadge2". Empty when there is none; a bad file is logged.
    static Template Load(std::string_view path);
    static Template Load(const Asset& asset);
    /// Throws `XmlError`.
    static Template Parse(std::string_view xml, std::string_view fileName = "template");

    explicit operator bool() const { return mRoot != nullptr; }
    /// Builds the tree under `parent` (none: at the top of the current scene) with its authored local transform, and
    /// then runs its hooks. Objects that name no layer take their parent's. Empty, and logged, for a faulty template.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = {}) const;
    /// Builds it without running a hook and tells what is wrong with it, unbound fields included.
    /// `inspect` sees the tree meanwhile.
    std::vector<std::string> Check(const std::function<void(SceneObject&)>& inspect = {}) const;
    /// True for a `<scene>` file, which only `Scenes` can load.
    bool IsScene() const;

private:
    friend class Scenes;
    std::shared_ptr<const XmlNode> mRoot;
};

/// A field that holds a template names its file, built in or in an open bundle.
void ReadFieldText(std::string_view text, Template& value, const BindContext&);

/// Instantiates a built-in template. Empty when there is none.
inline Ref<SceneObject> Instantiate(std::string_view path, const Ref<SceneObject>& parent = {}) {
    return Template::Load(path).Instantiate(parent);
}

/// The shared look, from resources/theme: colours, styles and the elements that templates are written in.
class Theme {
public:
    static std::optional<Color> FindColor(std::string_view name);
    /// Forgets the theme and every loaded template, after the built-in resources have changed.
    static void Reload();
};
