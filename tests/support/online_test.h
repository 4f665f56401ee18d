// The fixture for tests of a booted game that talks to the real stand-in.
#pragma once

#include "frame/popup/message_popup.h"
#include "net/web/web_manager.h"
#include "tests/support/game_test.h"
#include "tests/support/stand_in.h"

/// Its helpers throw when what they wait for does not come.
class OnlineTest : public GameTest {
protected:
    explicit OnlineTest(AppOptions options = {});

    static Ref<sMGR_Web> Web() { return sMGR_Web::Instance(); }
    /// Fetches the connecting info and starts the web client.
    void Connect();
    /// Connects and logs in, as a player who is known by the device id alone.
    void LogIn(const std::string& deviceId = "player");
    /// Runs the start-up as the title does, until the tables are ready.
    void PatchTables();
    /// As before the first start.
    static void ClearTableCache();

    /// Runs frames until the routine has ended.
    void RunToEnd(RoutineBase&& routine);
    /// Runs frames until the request has ended, and tells whether it was answered.
    static bool Finish(const WebTicket& ticket);

    /// The newest popup, if it is a message box.
    static Ref<uMessagePopup> Box();
    /// Empty without a box.
    static std::string BoxText();
    /// Does nothing without a box.
    static void PressOk();
    static bool IsTextShown(std::string_view text);

    StandIn mStandIn;
};
