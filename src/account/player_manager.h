// The player's state.
#pragma once

#include "account/badge_types.h"
#include "frame/singleton.h"

// TODO(#8): everything else of the player.
class sMGRPlayer : public ObjectSingleton<sMGRPlayer> {
public:
    // TODO(#8): register the web reply handlers.
    void InitPacketkEvent() {}
    // TODO(#8): ask the badge tree.
    int GetBadgeCount(BADGE_TYPE) const { return 0; }
    int GetLangIdx() const;

    const std::string& TossSceneName() const { return mTossSceneName; }
    void SetTossSceneName(std::string astrName) { mTossSceneName = std::move(astrName); }

private:
    std::string mTossSceneName;
};
