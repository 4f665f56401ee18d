// Shows the face of one card in a tool.
#pragma once

#include "platform/scene/templates.h"

class uCard;
struct uCardTemplate;

class uToolCard : public Component {
public:
    void OnCreate() override;

    Ref<uCard> Card() const { return mCard; }
    bool IsSelectCard() const;
    /// Null while the card is hidden.
    const uCardTemplate* GetCardTemplate() const;
    void SetEditorCard(const uCardTemplate& aCardTemplate, int aiLevel);

private:
    Ref<SceneObject> _UITransParent;
    Template _pCard;

    Ref<uCard> mCard;

    FIELDS(_UITransParent, _pCard);
};
