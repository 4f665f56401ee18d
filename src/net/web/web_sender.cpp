#include "net/web/web_sender.h"

#include "data/json_parser.h"
#include "frame/system_manager.h"
#include "net/records/session_header.h"
#include "net/web/log_mask.h"
#include "platform/app/settings.h"
#include "platform/io/http_request.h"

namespace {

/// Far beyond any list that a player's reply holds; past it a reply fails as a lost one does, with the retry box.
constexpr HttpLimit kReplyLimit = {.bytes = 4 << 20};

/// Null, and logged, when the exchange brought no answer of the API.
std::shared_ptr<AckBase> ReadEnvelope(const HttpRequest& request) {
    std::shared_ptr<AckBase> ack;
    std::string problem = "[NET-ERROR] recieve webObj is null";
    try {
        if (!request.IsNetworkError()) ack = uJsonParser::Deserialize<AckBase>(request.Body());
    } catch (const std::exception& error) {
        // Also an allocation that failed: no callback follows, and the retry box opens.
        problem = Format("[NET-ERROR] Packet Deserialize ERROR-THROW {0}", error.what());
    }
    // Any JSON object reads as a success, a gateway's error page too.
    if (request.HasError() && (!ack || ack->retCode == 0)) {
        Debug::LogNet("[WEB ERROR] " + request.Error());
        return nullptr;
    }
    if (!ack) Debug::LogError(problem);
    return ack;
}

}  // namespace

std::string NetWebSCP::getGameKey() {
    return Settings::Get("GameKey");
}

void NetWebSCP::Init_WebSCP(const WebText& wUrl, const WebText& version, Eventer eventer, Errorer errorer) {
    Debug::LogNet("[Try init Web....]");
    if (!wUrl) return Debug::LogNet("!!! Error : Web Url is NULL...");
    if (!version) return Debug::LogNet("!!! Error : version is NULL...");
    _wUrl = *wUrl;
    _majorVersion = version;
    _session.clear();
    _eventer = std::move(eventer);
    _errorer = std::move(errorer);
}

RoutineHandle NetWebSCP::SendWeb(ReqBase& request, std::string& repeatKey) {
    if (!_serverAppId || !_majorVersion) {
        Debug::LogNet(
            Format("[ERROR PHP WEB SEND] you did not insert '{0}'...", _serverAppId ? "version" : "server app id"));
        return {};
    }
    request.pIndex = _pIndex++;
    const std::string name(request.Name());
    Debug::LogToFilter("URI: " + name, "Network");
    if (repeatKey.empty()) repeatKey = Format("{0}.{1}", _run, request.pIndex);
    return StartRoutine(WaitForRequest(name, request.Json(), repeatKey, request.CheckOfAnswer()));
}

HttpHeaders NetWebSCP::RequestHeaders(std::string repeatKey) const {
    HttpHeaders headers = {{"Content-Type", "application/json"}};
    if (_session.empty()) return headers;
    headers.emplace_back("Authorization", "Bearer " + _session);
    headers.emplace_back("Idempotency-Key", std::move(repeatKey));
    return headers;
}

Routine NetWebSCP::WaitForRequest(std::string name, std::string json, std::string repeatKey,
                                  std::function<std::string(std::string_view)> checkAnswer) {
    const std::string url = _wUrl + _controller + name;
    Debug::LogNet(Format("[WEB SEND] {0}   TO : {1}", MaskSecrets(json), url));
    if (const float delay = sMGRSystem::Instance()->_DevNetDelayTime; delay > 0) co_await Seconds(delay);

    // A host that sends one reply twice may put the copy of an earlier one on a kept connection, which then is no
    // answer to this request: under its key, it goes once more on a new connection, and the server answers the second
    // from its record of the first. A reply of the API that is not its record is all that is checked here.
    // One that cannot be read is answered as such below, not asked for again.
    const HttpCheck isItsRecord = [checkAnswer](const HttpAnswer& answer) {
        try {
            const auto ack = uJsonParser::Deserialize<AckBase>(answer.body);
            return !ack || ack->retCode != 0 || checkAnswer(ack->data ? ack->data->text : "").empty();
        } catch (const std::exception&) {
            return true;
        }
    };
    const HttpRequest request = HttpRequest::Post(url, json, RequestHeaders(repeatKey), kReplyLimit, isItsRecord);
    co_await request;
    if (auto session = request.ResponseHeader(kSessionHeader)) _session = std::move(*session);
    const auto ack = ReadEnvelope(request);
    if (!ack) co_return;
    if (ack->retCode != 0) co_return _errorer(name, ack->retCode, OrEmpty(ack->errMsg));
    std::string data = ack->data ? std::move(ack->data->text) : "";
    const std::string problem = checkAnswer(data);
    if (problem.empty()) co_return _eventer(name, data);
    // What the request cannot use is no answer to it, as a reply that cannot be read is not: nobody hears of it, and
    // the retry box follows.
    Debug::LogError(
        Format("[NET-ERROR] Packet Deserialize ERROR-THROW the reply to {0} is not its record: {1}", name, problem));
}
