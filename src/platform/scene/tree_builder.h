// Makes object trees, from an expanded template or as a copy. No hook runs before every field is set.
#pragma once

#include "platform/core/xml.h"
#include "platform/scene/component.h"

class TreeBuilder {
public:
    /// Builds the tree and holds it inactive. Throws `XmlError`. A scene's objects hang under a temporary holder.
    TreeBuilder(const XmlNode& blueprint, SceneObject* parent, std::vector<std::string>* unbound = nullptr);
    /// Drops the tree unless it was released.
    ~TreeBuilder();

    SceneObject& Root() const { return *mRoot; }
    /// Lets the tree come to life.
    Ref<SceneObject> Release();
    /// The same for a scene file: the holder's children become the top-level objects of a scene that
    /// `prepare` supplies, and which may unload the others.
    void ReleaseAsScene(const std::function<Scene&()>& prepare);

    static SceneObject& NewObject(std::string name, SceneObject* parent);
    static Ref<SceneObject> Copy(const SceneObject& source, SceneObject* parent);

private:
    explicit TreeBuilder(SceneObject& root);
    static void Build(SceneObject& object, const XmlNode& node);
    void Bind(SceneObject& object, const XmlNode& node, std::vector<std::string>* unbound) const;

    SceneObject* mRoot;
};
