#include "platform/scene/templates.h"

#include <unordered_map>

#include "platform/scene/template_expander.h"
#include "platform/scene/tree_builder.h"

namespace {

std::optional<Vocabulary> theme;
std::unordered_map<std::string, std::pair<Asset, Template>> loaded;

const Vocabulary& TheTheme() {
    if (theme) return *theme;
    theme = Vocabulary();
    for (const Asset& file : Resources::List("theme")) {
        try {
            XmlNode root = ParseXml(file.Bytes(), file.Path());
            theme->Learn(root);
        } catch (const XmlError& error) {
            EngineLog::Error(error.what());
        }
    }
    return *theme;
}

}  // namespace

Template Template::Load(std::string_view path) {
    return Load(Resources::Find(path, ".xml"));
}

Template Template::Load(const Asset& asset) {
    if (!asset) return {};
    const std::string id = asset.Id();
    if (const auto found = loaded.find(id); found != loaded.end()) return found->second.second;
    std::erase_if(loaded, [](const auto& entry) { return !entry.second.first; });
    try {
        return (loaded[id] = {asset, Parse(asset.Bytes(), asset.Path())}).second;
    } catch (const XmlError& error) {
        EngineLog::Error(error.what());
        return {};
    }
}

Template Template::Parse(std::string_view xml, std::string_view fileName) {
    Template result;
    result.mRoot = std::make_shared<XmlNode>(ExpandTemplate(ParseXml(xml, fileName), TheTheme()));
    return result;
}

bool Template::IsScene() const {
    return mRoot && mRoot->name == "scene";
}

Ref<SceneObject> Template::Instantiate(const Ref<SceneObject>& parent) const {
    if (!mRoot) return {};
    try {
        return TreeBuilder(*mRoot, parent.Get()).Release();
    } catch (const XmlError& error) {
        EngineLog::Error(error.what());
        return {};
    }
}

std::vector<std::string> Template::Check(const std::function<void(SceneObject&)>& inspect) const {
    if (!mRoot) return {"the template is missing or does not parse"};
    std::vector<std::string> problems;
    try {
        const TreeBuilder tree(*mRoot, nullptr, &problems);
        if (inspect) inspect(tree.Root());
    } catch (const XmlError& error) {
        problems.emplace_back(error.what());
    }
    return problems;
}

void ReadFieldText(std::string_view text, Template& value, const BindContext&) {
    value = Template::Load(Assets::Find(text, ".xml"));
    if (!value) throw std::invalid_argument("there is no template \"" + std::string(text) + "\"");
}

std::optional<Color> Theme::FindColor(std::string_view name) {
    const auto& colors = TheTheme().colors;
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : std::optional(found->second);
}

void Theme::Reload() {
    theme.reset();
    loaded.clear();
}
