// Builds every scene and template, built in or in a bundle, and follows each name that it holds.
#include "frame/strings/local_text.h"
#include "platform/anim/clip_host.h"
#include "platform/core/xml.h"
#include "platform/render/image.h"
#include "platform/scene/registry.h"
#include "tests/support/game_test.h"

namespace {

/// Roots of XML files that are data, not object trees.
bool IsTemplate(const Asset& asset) {
    if (!asset.Path().ends_with(".xml") || asset.Path().starts_with("theme/") ||
        asset.Path().starts_with("Data_Client/"))
        return false;
    const std::string root = ParseXml(asset.Bytes(), asset.Path()).name;
    // A lower-case first letter in the root's name marks an object tree. The cast matters because
    // islower is undefined for negative char values, and an empty name yields the terminating
    // zero, which is not lower case.
    return std::islower(static_cast<unsigned char>(root[0]));
}

std::string TextField(Component& component, std::string_view name) {
    // A component without a field of this name, or with one that is not a string, gives an empty
    // text, which the checks below take as nothing to look up.
    const FieldPointer field = FindField(component, name);
    const auto* text = std::get_if<std::string*>(&field);
    return text ? **text : "";
}

// Uses EXPECT throughout, so that one run reports all the faults of a component with the path of
// its object.
void CheckComponent(Component& component) {
    const std::string where = component.Object()->Path();
    for (const char* field : {"sprite", "image"}) {
        const std::string image = TextField(component, field);
        EXPECT_TRUE(image.empty() || Image::TryFind(image)) << where << " has no image " << image;
    }
    const std::string key = TextField(component, "mGlobalStrKey");
    // The question mark is the fallback for an unknown key, so a text that really consisted of one
    // question mark would be reported as absent.
    EXPECT_TRUE(key.empty() || sMGRGlobalString::GetLocalString(key, "?") != "?") << where << " has no text " << key;
    if (const auto* clips = dynamic_cast<ClipHost*>(&component))
        EXPECT_THAT(clips->Problems(), testing::IsEmpty()) << where;
}

using ContentCheck = GameTest;

TEST_F(ContentCheck, EverySceneAndTemplateIsWhole) {
    // This is a copy of the list, so adding the bundles from the folder does not register them as
    // resource sources.
    std::vector<std::shared_ptr<Bundle>> bundles = Resources::Sources();
    const std::string folder = Files::ProgramFolder() + "/cdn/bundles/Android/";
    for (const std::string& name : Files::List(folder))
        bundles.push_back(Bundle::FromZip(name, Files::Read(folder + name).value()));

    // Counts the templates, as the loops would also pass if they found none.
    int checked = 0;
    for (const auto& bundle : bundles) {
        for (const std::string& path : bundle->Paths()) {
            const Asset asset(bundle, path);
            if (!IsTemplate(asset)) continue;
            SCOPED_TRACE(bundle->Name() + "/" + path);
            const auto problems = Template::Load(asset).Check([](SceneObject& root) {
                // Inactive objects are searched too, since a hidden window can hold a wrong name
                // just as well as a visible one.
                for (const auto& component : root.GetComponentsInChildren<Component>(Search::WithInactive))
                    CheckComponent(*component);
            });
            EXPECT_THAT(problems, testing::IsEmpty());
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
