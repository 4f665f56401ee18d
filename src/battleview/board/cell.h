// One cell of the board.
#pragma once

#include "frame/define.h"

// TODO(#12): everything but the ring's links.
class uCell : public Component {
public:
    Ref<uCell> GetNextCell(E_ROTATION_DIR aDir) const {
        return aDir == E_ROTATION_DIR::eRD_CW ? mNextCell : mPreviousCell;
    }

    Ref<uCell> mNextCell;
    Ref<uCell> mPreviousCell;
};
