// The scenes and layers that code names.
#pragma once

struct DF_SCENE_NAME {
    static constexpr const char* MAIN = "sc_main";
    static constexpr const char* START = "sc_start";
    static constexpr const char* TITLE = "sc_title";
    static constexpr const char* LOBBY_LOADING = "sc_lobby_loading";
    static constexpr const char* LOBBY = "sc_lobby";
    static constexpr const char* TOSS = "sc_toss";
    static constexpr const char* INGAME = "sc_ingame";
    static constexpr const char* WORLD = "sc_world";
    static constexpr const char* TUTORIAL = "sc_tutorial";
    static constexpr const char* SFG = "sc_sfg";
};

/// The system camera draws these two, over every scene.
inline constexpr const char* kSystemLayer = "UI_System";
inline constexpr const char* kTutorialLayer = "Tutorial";
