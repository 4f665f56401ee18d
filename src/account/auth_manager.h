// Signs the player in and links accounts.
#pragma once

#include "platform/scene/component.h"

// TODO(#8): sign-in and linking.
class uAuthManager : public Component {};
