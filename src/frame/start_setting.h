// How a build starts: its first scene, its servers and the development switches.
#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/fields.h"

NAMED_ENUM(E_SATRT_SCENE_TYPE, eST_TITLE = 0, eST_START = 3, eST_NONE = 4);

NAMED_ENUM(E_START_SERVER_TYPE, eST_개발서버, eST_테스트아마존서버, eST_퍼블리셔아마존서버, eST_LIVE,
           eST_리뷰서버_강제지정, eST_QA_강제지정, eST_PERSONAL_A, eST_PERSONAL_B, eST_UNKNOWN);

struct uStartSetting {
    E_SATRT_SCENE_TYPE mSceneType = E_SATRT_SCENE_TYPE::eST_TITLE;
    E_START_SERVER_TYPE mServerType = E_START_SERVER_TYPE::eST_개발서버;
    bool SkipTutorial = false;
    bool ProtectorCard = false;
    bool DevLogin = false;
    bool EditorRsc = false;
    bool VirtualBanner = false;

    bool operator==(const uStartSetting&) const = default;
    FIELDS(mSceneType, mServerType, SkipTutorial, ProtectorCard, DevLogin, EditorRsc, VirtualBanner);
};

class sStartSetting {
public:
    /// Reads the built-in resource, then any `--set` of the same keys.
    static void InitSetting();
    /// For development: writes the settings into the project below the working folder. Throws when it cannot.
    static void WriteSetting(E_START_SERVER_TYPE aServer, E_SATRT_SCENE_TYPE aScene, bool aSkipTuto,
                             bool aProtectorCard, bool aDevLogin, bool aEditorRsc, bool aVBanner);

    static E_START_SERVER_TYPE StartServerType() { return mSetting.mServerType; }
    static E_SATRT_SCENE_TYPE StartSceneType() { return mSetting.mSceneType; }
    static bool isSkipTuto() { return mSetting.SkipTutorial; }
    static bool isDevLogin() { return mSetting.DevLogin; }
    static bool isEditorRsc() { return mSetting.EditorRsc; }
    static bool isProtectorCard() { return mSetting.ProtectorCard; }
    static bool isVirtualBanner() { return mSetting.VirtualBanner; }

private:
    static inline uStartSetting mSetting;
};
