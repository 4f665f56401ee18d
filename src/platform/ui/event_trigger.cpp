/*
 * Registers `EventTrigger` with the component registry; its behaviour is all in the header.
 */
#include "platform/ui/event_trigger.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(EventTrigger);
