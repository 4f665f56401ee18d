// Steps through a list of names with two arrows. The theme's `toolChooser` element makes one.
#pragma once

#include "platform/ui/handler_list.h"

class Label;

class uToolChooser : public Component {
public:
    /// Starts at the first, and tells of that as of a change.
    void SetOptions(std::vector<std::string> aOptions);
    /// It wraps round.
    void Step(int aiSteps);
    void OnCreate() override { Show(); }

private:
    void Show();

    Ref<Label> _Label;
    std::vector<std::string> _Options;
    int _iIndex = 0;
    /// Gets the index.
    HandlerList _OnChange;

    FIELDS(_Label, _Options, _iIndex, _OnChange);
    HANDLERS(Step);
};
