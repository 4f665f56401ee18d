// A label in a table, which centres itself again when the text changes.
#pragma once

#include "platform/scene/component.h"

class Label;
class Table;

class uAlignLabel : public Component {
public:
    std::string Text() const;
    void SetText(std::string_view astrText);
    Color TextColor() const;
    void SetTextColor(Color aColor);
    /// Now, and again after this frame's updates.
    void Reposition();

private:
    OptionalRef<Table> _TableAlign;
    OptionalRef<Label> _LabelText;

    FIELDS(_TableAlign, _LabelText);
};
