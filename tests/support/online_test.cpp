#include "tests/support/online_test.h"

#include "account/player_manager.h"
#include "data/static_table.h"
#include "net/cdn/connecting_info.h"
#include "platform/app/settings.h"
#include "platform/core/files.h"
#include "platform/ui/label.h"

namespace {

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

}  // namespace

OnlineTest::OnlineTest(AppOptions options) : GameTest(std::move(options)) {
    for (const char* host : {"DevelopmentHost", "CdnHost"}) Settings::Set(host, mStandIn.Url());
    Boot();
    // The web client's state outlives a game, and a fuzzer plays one game after another in a process: start it afresh,
    // as the game's first start step does.
    Web()->Clear_Web();
}

void OnlineTest::Connect() {
    RunToEnd(sConnectingInfo::Init(sStartSetting::StartServerType()));
    const auto ready = std::make_shared<bool>();
    Web()->Init_Web([ready] { *ready = true; });
    Require(StepUntil([&] { return *ready; }), "the web client does not start");
}

void OnlineTest::LogIn(const std::string& deviceId) {
    Connect();
    sMGRPlayer::Instance()->SetServiceId(deviceId);
    Require(Finish(Web()->request_LOGIN().OnAnswer([](const std::string&) {})), "the login was refused");
}

void OnlineTest::PatchTables() {
    const auto patched = std::make_shared<bool>();
    sMGRSystem::Instance()->InitStep([patched] { *patched = true; });
    RunToEnd(sMGRSystem::Instance()->CoOpenStep());
    Web()->Init_Web([] { Web()->request_COREHASH(); });
    Require(StepUntil([&] { return *patched; }), "the patch does not end");
}

void OnlineTest::ClearTableCache() {
    for (const TableInfo& table : StaticTable::mNeedPatchTypes)
        Files::Remove(StaticTable::GetPathForDocumentsFile(table.TXT_FILEPATH));
}

void OnlineTest::RunToEnd(RoutineBase&& routine) {
    const RoutineHandle running = Start(std::move(routine));
    Require(StepUntil([&] { return !running.IsRunning(); }), "the routine does not end");
}

bool OnlineTest::Finish(const WebTicket& ticket) {
    Require(StepUntil([&] { return !ticket.IsPending(); }), "the request does not end");
    return ticket.IsAnswered();
}

Ref<uMessagePopup> OnlineTest::Box() {
    return sMGRSystem::Instance()->GetLastPopup().As<uMessagePopup>();
}

std::string OnlineTest::BoxText() {
    return Box() ? Box()->Object()->FindBelow("Caption")->GetComponent<Label>()->Text() : "";
}

void OnlineTest::PressOk() {
    if (Box()) Box()->OnClick_Ok();
}

bool OnlineTest::IsTextShown(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<Label>(),
                               [text](const Ref<Label>& label) { return label->Text() == text; });
}
