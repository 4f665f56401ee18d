// The contents of a tutorial file.
#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"

/// What `timesec`, `objectName` and `gskey` mean depends on the kind of action: see docs/tutorial.md.
struct uActionData {
    /// Actions with the same index form one group.
    int Index = 0;
    int actionType = 0;
    /// A note for authors.
    std::string actionName;
    int anchorType = 0;
    int posX = 0, posY = 0;
    int timesec = 0;
    std::string objectName;
    std::string gskey;

    FIELDS(Index, actionType, actionName, anchorType, posX, posY, timesec, objectName, gskey);
};

struct uTutorialData {
    bool _mbUseSkip = false;
    int _mSkipPosX = 0, _mSkipPosY = 0;
    std::vector<uActionData> _mActionList;

    FIELDS(_mbUseSkip, _mSkipPosX, _mSkipPosY, _mActionList);
};
