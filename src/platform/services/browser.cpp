#include "platform/services/browser.h"

#include <SDL.h>

#include "platform/app/app.h"
#include "platform/core/engine_log.h"

void Browser::Open(const std::string& url) {
    // Addresses come from servers, and the desktop would open a local file or start a program just as readily.
    if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("market://"))
        return EngineLog::Warning("Browser: not a web address: " + url);
    EngineLog::Info("Browser: opening " + url);
    if (!App::IsHeadless() && SDL_OpenURL(url.c_str()) != 0)
        EngineLog::Warning(std::string("Browser: ") + SDL_GetError());
}
