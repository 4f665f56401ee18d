// Signs the player in and links accounts.
#pragma once

#include "platform/scene/component.h"

NAMED_ENUM(LoginTypes, Google, FaceBook, Guest, None);

// TODO(#8): sign-in and linking.
class uAuthManager : public Component {
public:
    LoginTypes LoginType() const { return mLoginType; }
    const std::string& SignInToken() const { return mSignInToken; }
    void SignOut() { mLoginType = LoginTypes::None; }

private:
    LoginTypes mLoginType = LoginTypes::None;
    std::string mSignInToken;
};
