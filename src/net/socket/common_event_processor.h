// Shows the battle server's errors, or holds them back while a match loads.
#pragma once

#include "net/socket/message_dispatcher.h"
#include "proto/server_messages.h"

class uCommonEventProcessor final : public Tracked, public IMessageContainer {
public:
    std::vector<MessageDelegate> MessageHandlers() override;

    void Process_SNP_SERVER_ERROR(const pack_SNP_SERVER_ERROR& aPacket);
    /// Switching it off shows the held errors in order.
    void SetWaitError(bool abWait);
    int GetWaitErrorCount() const { return static_cast<int>(mReserveErrorList.size()); }
    void Clear();

private:
    static void ShowInGameError(int aiCode);

    std::vector<pack_SNP_SERVER_ERROR> mReserveErrorList;
    bool mbIsWaitError = false;
};
