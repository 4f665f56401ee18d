// What a behaviour graph asks and commands. This base answers with constants; a real opponent would derive from it.
#pragma once

#include "platform/scene/component.h"

class uNode;

class uStateControl : public Component {
public:
    virtual float GetHpRatio() const { return 1; }
    virtual int GetValue(std::string_view /*astrName*/, int /*aiDefault*/) const { return 0; }
    virtual void SetValue(std::string_view /*astrName*/, int /*aiValue*/) {}
    virtual void UseSkill(int /*aiSkillIndex*/) {}
    /// The action from which evaluation is to go on, or none.
    virtual void SetLastUseNode(Ref<uNode> /*aNode*/) {}
};
