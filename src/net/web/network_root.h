// The root of the network library: it makes the web sender and the websocket client, on one persistent object.
#pragma once

#include "platform/scene/component.h"

class NetSocket;
class NetWebSCP;

class CorvaneSCP : public Component {
public:
    /// The platform's name and the device's id.
    using InitCallback = Callback<void(const std::string&, const std::string&)>;

    static constexpr const char* ANDROID = "android";
    static constexpr const char* IOS = "ios";
    static constexpr const char* PC = "pc";

    static Ref<CorvaneSCP> GetInstance();

    /// Calls back before it returns, for a platform that it knows. True in every case.
    bool NetInit(const std::string& platform, InitCallback webInit);
    /// The web sender refuses to send until this has run.
    void EnableNetwork(std::string_view appKey);
    void AndroidPlatformID(const std::string& deviceId);

    Ref<NetSocket> getNetSocket();
    Ref<NetWebSCP> getNetWeb();

private:
    static inline Ref<CorvaneSCP> instance;
    static inline Ref<SceneObject> container;

    Ref<NetSocket> _netSocket;
    Ref<NetWebSCP> _netWeb;
    InitCallback _webInit;
};
