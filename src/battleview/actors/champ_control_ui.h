// The display that follows a champion's head on screen.
#pragma once

#include "frame/object_pool.h"

class Label;
class Sprite;

class uChampControlUI : public uObjectPoolParent<uChampControlUI> {
public:
    void UpdatePos(const Ref<SceneObject>& aTransHead);
    void SetBright(bool abIsBright);
    void SetBuff(bool abIsBuff);
    /// Picks no label: the champion's panel shows the name.
    void SetName(const std::string& /*astrNickName*/, bool /*abIsAlly*/) {}

private:
    Ref<SceneObject> _TransName;
    Ref<Label> _LabelBlueName, _LabelRedName;
    std::vector<Ref<Sprite>> _SpriteBuffArray;

    Ref<Label> mLabelName;
    Color mNameColor, mNameColorDark;

    FIELDS(_TransName, _LabelBlueName, _LabelRedName, _SpriteBuffArray);
};
