#include "events/mail/post_ui.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(uPostUI);
