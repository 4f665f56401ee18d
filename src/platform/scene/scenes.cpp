#include "platform/scene/scenes.h"

#include "platform/core/text.h"
#include "platform/scene/templates.h"
#include "platform/scene/tree_builder.h"
#include "platform/scene/world.h"

namespace {

Asset FindSceneFile(std::string_view path) {
    const Asset builtIn = Resources::Find("scenes/" + std::string(path), ".xml");
    return builtIn ? builtIn : Assets::Find(path, ".xml");
}

Scene* FindScene(std::string_view name) {
    for (const auto& scene : World::Get().AllScenes()) {
        if (!name.empty() && scene->name == name) return scene.get();
    }
    return nullptr;
}

Ref<SceneObject> FollowPath(SceneObject& object, std::string_view path, Search search) {
    const std::string_view first = path.substr(0, path.find('/'));
    if (object.Name() != first || !object.Matches(search)) return {};
    if (first.size() == path.size()) return object;
    for (const auto& child : object.OwnedChildren()) {
        if (const auto found = FollowPath(*child, path.substr(first.size() + 1), search)) return found;
    }
    return {};
}

Ref<SceneObject> FollowPathAnywhere(SceneObject& object, std::string_view path, Search search) {
    if (!object.Matches(search)) return {};
    if (const auto found = FollowPath(object, path, search)) return found;
    for (const auto& child : object.OwnedChildren()) {
        if (const auto found = FollowPathAnywhere(*child, path, search)) return found;
    }
    return {};
}

}  // namespace

SceneLoad Scenes::Load(std::string path, LoadMode mode) {
    SceneLoad load;
    World::Get().AtFrameEnd([load, path = std::move(path), mode] {
        *load.mStatus = LoadNow(path, mode) ? SceneLoad::Status::Done : SceneLoad::Status::Failed;
    });
    return load;
}

SceneLoad Scenes::Unload(std::string name) {
    SceneLoad unload;
    World::Get().AtFrameEnd([unload, name = std::move(name)] {
        Scene* scene = FindScene(name);
        if (scene) {
            scene->name.clear();
            World::Get().UnloadScene(*scene);
        } else {
            EngineLog::Warning("Scene is not loaded: " + name);
        }
        *unload.mStatus = scene ? SceneLoad::Status::Done : SceneLoad::Status::Failed;
    });
    return unload;
}

bool Scenes::LoadNow(std::string_view path, LoadMode mode) {
    const Asset file = FindSceneFile(path);
    const Template scene = Template::Load(file);
    try {
        if (!scene.IsScene()) throw XmlError("there is no such scene");
        TreeBuilder(*scene.mRoot, nullptr).ReleaseAsScene([&]() -> Scene& {
            World& world = World::Get();
            if (mode == LoadMode::Additive) return world.AddScene(file.Name());
            world.UnloadAll();
            world.Current().name = file.Name();
            return world.Current();
        });
        return true;
    } catch (const XmlError& error) {
        EngineLog::Error(Format("Cannot load scene {0}: {1}", path, error.what()));
        return false;
    }
}

bool Scenes::Exists(std::string_view path) {
    return Template::Load(FindSceneFile(path)).IsScene();
}
bool Scenes::IsLoaded(std::string_view name) {
    return FindScene(name) != nullptr;
}
const std::string& Scenes::CurrentName() {
    return World::Get().Current().name;
}

void Scenes::ForEachRoot(const std::function<void(SceneObject&)>& visit) {
    for (const auto& scene : World::Get().AllScenes()) {
        for (const auto& root : scene->roots) visit(*root);
    }
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    std::vector<Ref<SceneObject>> roots;
    ForEachRoot([&](SceneObject& root) { roots.emplace_back(root); });
    return roots;
}

Ref<SceneObject> Scenes::FindRoot(std::string_view name, Search search) {
    return Find("/" + std::string(name), search);
}

Ref<SceneObject> Scenes::Find(std::string_view path, Search search) {
    Ref<SceneObject> found;
    ForEachRoot([&](SceneObject& root) {
        if (found) return;
        found =
            path.starts_with('/') ? FollowPath(root, path.substr(1), search) : FollowPathAnywhere(root, path, search);
    });
    return found;
}
