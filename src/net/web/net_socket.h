// The network library's websocket client, which the game never starts.
#pragma once

#include "platform/scene/component.h"

// TODO(#18): connect, send and receive.
class NetSocket : public Component {};
