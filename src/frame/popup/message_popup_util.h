// Opens message and error boxes.
#pragma once

#include <chrono>

#include "frame/log/debug.h"
#include "frame/popup/message_popup.h"

class _MessagePopupUtil {
public:
    static constexpr int kDefaultDepth = 1;

    /// Creates a box and opens it. Empty, and logged, when it cannot be made.
    static Ref<uMessagePopup> Show(std::string_view astrCaption, uBasePopup::ResultCallback aCallback = {},
                                   E_POPUP_TYPE aType = E_POPUP_TYPE::ePR_OK, int aiPanelDepth = kDefaultDepth);
    /// A box that stays hidden until its `Initialize`.
    static Ref<uMessagePopup> CreateMessagePopup(int aiPanelDepth = kDefaultDepth);
    /// Logs the text, ends the connecting indicator and shows the text with an OK button.
    static void ErrorMessagePopup(std::string_view astrMessage);
    /// The text for a server's return code; nothing for a code that the error table lacks.
    static std::optional<std::string> GetErrorGlobalString(int aiErrorType);

    // Callbacks that leave for the title or the lobby on OK, directly or through the toss scene.
    static void Callback_Login(E_POPUP_RESULT aResult);
    static void Callback_Lobby(E_POPUP_RESULT aResult);
    static void Callback_TossLogin(E_POPUP_RESULT aResult);
    static void Callback_TossLobby(E_POPUP_RESULT aResult);

    static void StopWatch_Start();
    /// Logs the text with the milliseconds measured.
    static void StopWatch_Stop(std::string_view astrMessage);

private:
    struct StopWatch {
        std::optional<std::chrono::steady_clock::time_point> runningSince;
        std::chrono::steady_clock::duration elapsed;
    };

    static inline StopWatch sStopWatch{};
};
