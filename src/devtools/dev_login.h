// Takes the place of the title's sign-in, so that one device can play as several test accounts. One login a panel.
#pragma once

#include <array>

#include "platform/scene/component.h"

class Label;

class uDevLogin : public Component {
public:
    void Initialize();
    void RefreshServerLabel();
    void RefreshFixNumber();
    void FixNumberChange(int aiIndex);

    void OnClick_Fix_Number0() { FixNumberChange(0); }
    void OnClick_Fix_Number1() { FixNumberChange(1); }
    void OnClick_Fix_Number2() { FixNumberChange(2); }
    void OnClick_Fix_Number3() { FixNumberChange(3); }
    /// With the kind of device id that was chosen last.
    void OnClick_Login();
    void OnClick_Device_Random();
    void OnClick_Device_Fix();

private:
    OptionalRef<Label> _LabelServer;
    /// Both begin with the units.
    std::vector<Ref<Label>> _LabelFixNumberArray;
    std::array<int, 4> miFixNumberArray = {};
    bool mbIsConnect = false;

    FIELDS(_LabelServer, _LabelFixNumberArray);
    HANDLERS(OnClick_Fix_Number0, OnClick_Fix_Number1, OnClick_Fix_Number2, OnClick_Fix_Number3, OnClick_Login,
             OnClick_Device_Random, OnClick_Device_Fix);
};
