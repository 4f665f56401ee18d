// The shop's manager, which also holds the player's gems and GP.
#pragma once

#include "frame/singleton.h"

// TODO(#8): products, purchases and their reply handlers.
class sMGRProduct : public InstanceSingleton<sMGRProduct> {
public:
    int UserGem() const { return mUserGem; }
    void SetUserGem(int aValue) { mUserGem = aValue; }
    int UserGP() const { return mUserGP; }
    void SetUserGP(int aValue) { mUserGP = aValue; }

private:
    int mUserGem = 0;
    int mUserGP = 0;
};
