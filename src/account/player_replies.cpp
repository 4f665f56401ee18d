#include "account/player_manager.h"

// TODO(#8): register the reply handlers.
void sMGRPlayer::InitPacketkEvent() {}
void sMGRPlayer::ClearPacketkEvent() {}
