// A burst of praise: a few frames, and a fade.
#pragma once

#include "frame/object_pool.h"

class Sprite;

class uPopGreat : public uObjectPoolParent<uPopGreat> {
public:
    void Initialize(Vector3 aLocalPosition);

private:
    Routine CoAniSprite();

    Ref<Sprite> _SpriteAni;
    std::vector<std::string> _SpriteNameArray;
    /// For all the frames together.
    float _fAniTime = 1;
    float _fAlphaTime = 1;
    RoutineHandle mCoAniSprite;

    FIELDS(_SpriteAni, _SpriteNameArray, _fAniTime, _fAlphaTime);
};
