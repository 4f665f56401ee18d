/*
 * Makes the root component on first use and adds the socket client and the web sender to its scene
 * object. GetInstance has to come first, as it sets the container that both getters add to;
 * NetInit then makes both and stores the callback.
 */
#include "net/web/network_root.h"

#include "frame/singleton.h"
#include "net/web/net_socket.h"
#include "net/web/session_crypto.h"
#include "net/web/web_sender.h"
#include "platform/app/device.h"

Ref<CorvaneSCP> CorvaneSCP::GetInstance() {
    if (instance) return instance;
    container = Scenes::Find(DF_MAIN_SINGLETON::NETWORK);
    if (!container) container = SceneObject::Create(DF_MAIN_SINGLETON::NETWORK);
    instance = container->AddComponent<CorvaneSCP>();
    Debug::LogNet("[CorvaneSCP Completed] enjoy your net-work play.");
    return instance;
}

bool CorvaneSCP::NetInit(const std::string& platform, InitCallback webInit) {
    getNetSocket();
    getNetWeb();
    _webInit = std::move(webInit);
    // For another platform name the callback is only stored, and AndroidPlatformID can still call
    // it.
    if (platform == ANDROID || platform == IOS || platform == PC) _webInit(platform, Device::Id());
    return true;
}

// The app id is computed from the given key and the game key, so both must match what the server
// expects.
void CorvaneSCP::EnableNetwork(std::string_view appKey) {
    if (!_netWeb) return Debug::LogNet("[NET ERROR] EnableNetwork does not work.");
    _netWeb->setServerAppId(SessionCrypto::StringXORCalculater(appKey, NetWebSCP::getGameKey()));
}

// Needs NetInit first, and reports the Android name whatever platform NetInit was given.
void CorvaneSCP::AndroidPlatformID(const std::string& deviceId) {
    _webInit(ANDROID, deviceId);
}

Ref<NetSocket> CorvaneSCP::getNetSocket() {
    if (!_netSocket) {
        _netSocket = container->AddComponent<NetSocket>();
        Debug::LogNet("[NET] New socket-manager created.");
    }
    return _netSocket;
}

Ref<NetWebSCP> CorvaneSCP::getNetWeb() {
    if (!_netWeb) {
        _netWeb = container->AddComponent<NetWebSCP>();
        Debug::LogNet("[NET] New web-manager created.");
    }
    return _netWeb;
}
