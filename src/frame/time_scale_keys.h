// The developers' keys for the game's speed.
#pragma once

/// "[" slows the game down and "]" speeds it up by the step. Either first undoes the other. Call it once a frame.
void FollowTimeScaleKeys(float speedUpStep);
