// Posts request records to the web API and reads the envelopes of their replies.
#pragma once

#include <functional>

#include "net/records/web_record.h"
#include "platform/core/random.h"
#include "platform/scene/component.h"

class HttpRequest;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// A send that brings no readable reply is only logged: no callback follows.
class NetWebSCP : public Component {
public:
    /// The request's name, and the reply's data as JSON (empty when it has none).
    using Eventer = Callback<void(const std::string&, const std::string&)>;
    /// The request's name, the return code and the server's message.
    using Errorer = Callback<void(const std::string&, int, const std::string&)>;

    void OnCreate() override { Object()->MakePersistent(); }

    void Init_WebSCP(const WebText& wUrl, const WebText& version, Eventer eventer, Errorer errorer);
    /// Numbers the record anew each time. An empty `repeatKey` gets the request's "Idempotency-Key" (this run's name
    /// and the number of this first send); a resend gives it again, so that it tells the server that it has seen the
    /// request. Only a server that has named a session keeps replies, so the key goes with the session. Stopping the
    /// routine drops the reply.
    RoutineHandle SendWeb(ReqBase& request, std::string& repeatKey);

    /// Until the next login names one, requests show no session and no key.
    void ForgetSession() { _session.clear(); }

    void setServerAppId(std::string serverAppId) { _serverAppId = std::move(serverAppId); }
    static std::string getGameKey();
    /// The API uses no cookies.
    void CheckCookieID(const HttpRequest&) {}

private:
    static constexpr const char* _controller = "/controller/";

    Routine WaitForRequest(std::string name, std::string json, std::string repeatKey,
                           std::function<std::string(std::string_view)> checkAnswer);
    HttpHeaders RequestHeaders(std::string repeatKey) const;

    WebText _majorVersion, _serverAppId;
    /// Named by the reply to the latest login, and shown with every later request; a secret, so never logged.
    std::string _session;
    std::string _wUrl;
    int _pIndex = 1;
    /// Numbers start again with every run, so the keys name the run too.
    const std::string _run = NewGuid();
    Eventer _eventer;
    Errorer _errorer;
};
