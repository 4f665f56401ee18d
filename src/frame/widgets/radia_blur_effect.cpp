/*
 * Registers the radial blur as a component and adds no behaviour.
 */
#include "frame/widgets/radia_blur_effect.h"

#include "platform/scene/registry.h"

REGISTER_COMPONENT(RadiaBlurEffect);
