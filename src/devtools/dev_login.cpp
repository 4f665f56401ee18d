#include "devtools/dev_login.h"

#include <numeric>

#include "account/player_manager.h"
#include "account/title/login_steps.h"
#include "frame/system_manager.h"
#include "net/web/web_manager.h"
#include "platform/scene/registry.h"
#include "platform/ui/label.h"

REGISTER_COMPONENT(uDevLogin);

void uDevLogin::Initialize() {
    RefreshServerLabel();
    sMGRPlayer::GetDeviceFixNumber(miFixNumberArray);
    RefreshFixNumber();
}

void uDevLogin::RefreshServerLabel() {
    const auto server = DeveloperServerLabel(sMGR_Web::Instance()->mServerType, "Live");
    if (_LabelServer && server) _LabelServer->SetText(*server);
}

void uDevLogin::RefreshFixNumber() {
    for (size_t i = 0; i < miFixNumberArray.size(); ++i)
        _LabelFixNumberArray.at(i)->SetText(std::to_string(miFixNumberArray[i]));
}

void uDevLogin::FixNumberChange(int aiIndex) {
    int& digit = miFixNumberArray.at(aiIndex);
    digit = (digit + 1) % 10;
    RefreshFixNumber();
}

void uDevLogin::OnClick_Login() {
    if (std::exchange(mbIsConnect, true)) return;
    sMGRSystem::Instance()->SetConnecting(true);
    const auto web = sMGR_Web::Instance();
    const auto player = sMGRPlayer::Instance();
    player->SetServiceId(web->GetTestDeviceID());
    player->SetNickName(OrEmpty(web->GetTestNickName(OrEmpty(player->ServiceId()))));
    web->request_LOGIN();
}

void uDevLogin::OnClick_Device_Random() {
    sMGR_Web::Instance()->mDeviceIDType = E_DEVICE_ID::eDI_RANDOM;
    OnClick_Login();
}

void uDevLogin::OnClick_Device_Fix() {
    const auto web = sMGR_Web::Instance();
    web->mDeviceIDType = E_DEVICE_ID::eDI_FIX;
    web->miDeviceFixNumber = std::accumulate(miFixNumberArray.rbegin(), miFixNumberArray.rend(), 0,
                                             [](int number, int digit) { return number * 10 + digit; });
    sMGRPlayer::SetDeviceFixNumber(miFixNumberArray);
    OnClick_Login();
}
