/*
 * Runs the game inside the test's own process. The constructor fills the table cache from the
 * packed samples and then loads the texts; Boot and EnterScene bring up scenes. The input helpers
 * feed an event and then step a frame so that the game can handle it.
 */
#include "tests/support/game_test.h"

#include "data/static_table.h"
#include "frame/start_setting.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"

namespace {

AppOptions WithoutFirstScene(AppOptions options) {
    // try_emplace leaves a scene type that the caller has set as it is.
    options.settings.try_emplace("mSceneType", ToText(ToInt(E_SATRT_SCENE_TYPE::eST_NONE)));
    return options;
}

Ref<SceneObject> FindShown(std::string_view path) {
    const Ref<SceneObject> object = Scenes::Find(path);
    if (!object) throw std::runtime_error(Format("{0} is not shown", path));
    return object;
}

}  // namespace

GameTest::GameTest(AppOptions options) : EngineTest(WithoutFirstScene(std::move(options))) {
    for (const TableInfo& table : StaticTable::mNeedPatchTypes) {
        const std::string packed = Format("{0}/cdn/tables/{1}.txt", Files::ProgramFolder(), table.TABLE_KEY);
        // A packed table that cannot be read stops the construction, as value() throws on an empty
        // result.
        WriteTable(table.TXT_FILEPATH, Files::Read(packed).value());
    }
    sMGRGlobalString::InitExplicit();
    sMGRGlobalString::LoadExplicit();
}

Ref<sMGRSystem> GameTest::Boot() {
    if (!Scenes::LoadNow(DF_SCENE_NAME::MAIN)) throw std::runtime_error("the boot scene is faulty; see the log");
    Step();
    return sMGRSystem::Instance();
}

void GameTest::EnterScene(const std::string& name) {
    const Ref<sMGRSystem> system = sMGRSystem::Instance();
    const RoutineHandle change = system->StartRoutine(system->CoChangeScene(name));
    // The routine moves on only as frames run, so they are stepped until it ends; running out of
    // steps throws.
    if (!StepUntil([&] { return !change.IsRunning(); })) throw std::runtime_error(name + " does not finish opening");
}

void GameTest::WriteTable(std::string_view fileName, std::string_view text) {
    const std::string path = StaticTable::GetPathForDocumentsFile(fileName);
    if (!Files::Write(path, text)) throw std::runtime_error("cannot write " + path);
}

bool GameTest::IsShown(std::string_view path) {
    return static_cast<bool>(Scenes::Find(path));
}

std::string GameTest::TextOf(std::string_view path) {
    return FindShown(path)->GetComponent<Label>()->Text();
}

void GameTest::Tap(std::string_view path) {
    PressOn(path);
    LetGo();
}

void GameTest::PressOn(std::string_view path) {
    const Ref<SceneObject> object = FindShown(path);
    const Ref<Widget> widget = object->GetComponent<Widget>();
    // A widget is pressed at the centre of its rectangle, any other object at its origin. The
    // point goes through the world to the screen by the camera of the object's own layer.
    const Vector3 centre = object->LocalToWorld(widget ? Vector3(widget->LocalRect().Centre(), 0) : kZero);
    Input::FeedPointerMove(Camera::ForLayer(object->Layer())->WorldToScreenPoint(centre));
    Input::FeedPointerButton(true);
    Step();
}

void GameTest::LetGo() {
    // No move is fed, so the release happens wherever the pointer was last.
    Input::FeedPointerButton(false);
    Step();
}

void GameTest::PressKey(Key key) {
    // Down and up get a frame each, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        Input::FeedKey(key, down);
        Step();
    }
}
