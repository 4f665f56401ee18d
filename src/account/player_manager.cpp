#include "account/player_manager.h"

#include "platform/app/preferences.h"
#include "platform/scene/registry.h"

REGISTER_COMPONENT(sMGRPlayer);

int sMGRPlayer::GetLangIdx() const {
    return Preferences::GetInt("LangIdx", -1);
}
