// The fixture for tests of the game: the sample tables are in the cache, as after a patch, and the texts are loaded.
#pragma once

#include "frame/strings/global_string.h"
#include "frame/system_manager.h"
#include "platform/ui/input.h"
#include "tests/support/engine_test.h"

class GameTest : public EngineTest {
protected:
    /// Unless `options` sets "mSceneType", booting opens no first scene.
    explicit GameTest(AppOptions options = {});

    /// Loads the boot scene: the system, player and tutorial managers, with popups, toasts and the fade.
    static Ref<sMGRSystem> Boot();
    /// Changes to a scene and runs frames until its open step has ended. Boot first.
    static void EnterScene(const std::string& name);
    /// Replaces a cached table, such as "GameValue.txt". Only of use before its first lookup.
    static void WriteTable(std::string_view fileName, std::string_view text);

    /// Whether an object whose path ends so is active.
    static bool IsShown(std::string_view path);
    /// The text of the active label whose path ends so. Throws when there is none.
    static std::string TextOf(std::string_view path);
    /// Presses and releases over an active object, through the real hit test: what covers it gets the tap.
    static void Tap(std::string_view path);
    /// The first half of a tap: the pointer stays down until `LetGo`.
    static void PressOn(std::string_view path);
    static void LetGo();
    static void PressKey(Key key);
};
