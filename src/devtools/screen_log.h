// Shows the end of the log in a label, for a device with no console.
#pragma once

#include "platform/scene/component.h"

class Label;

class uScreenLog : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLine(const LogLine&) { Refresh(); }
    void Refresh();

    Ref<Label> _Label;
    int _mLineCount = 30;

    FIELDS(_Label, _mLineCount);
};
