// The curves that tweens and clip keys move along.
#pragma once

#include "platform/core/enum_names.h"

/// `Step` holds the start value until the end.
NAMED_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack,
           InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// Exactly 0 up to t = 0 and exactly 1 from t = 1. Between them it may overshoot.
float ApplyEase(Ease ease, float t);
