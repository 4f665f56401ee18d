// The battle server's sockets and its thread.
#pragma once

#include <memory>

class Backend;

/// Listens on a free loopback port, which it leaves in the `MatchDesk`, from its construction to its destruction.
class BattleServer {
public:
    explicit BattleServer(Backend& backend);
    ~BattleServer();

private:
    class Listener;
    std::unique_ptr<Listener> mListener;
};
