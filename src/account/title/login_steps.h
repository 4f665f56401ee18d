// What the title and the login scene do alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/popup/base_popup.h"

enum class E_START_SERVER_TYPE : int32_t;

/// The tutorial that a new player is sent into.
inline constexpr int kFirstTutorial = 101;

void StartFirstTutorialBattle();

/// For the back key: cancels the newest popup, or else asks whether to quit.
void CancelPopupOrAskToQuit();
/// A box whose OK quits.
void ShowQuitBox(std::string_view astrTextKey);
/// Quits on OK.
void Callback_Popup(E_POPUP_RESULT aResult);

/// How the developers' login screens name a server; nothing for a type that they do not know.
std::optional<std::string> DeveloperServerLabel(E_START_SERVER_TYPE aType, std::string_view astrLiveName);
