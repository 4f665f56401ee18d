/*
 * A target gets its heap flag when first asked for it, and clearing that flag empties all
 * references that share it.
 */
#include "platform/core/ref.h"

#include "platform/core/type_name.h"

const Lifeline& Tracked::GetLifeline() const {
    if (!mLifeline.mState) mLifeline.mState = new Lifeline::State;
    return mLifeline;
}

Tracked::~Tracked() {
    RenewRefs();
}

void Tracked::ExpireRefs() {
    // Makes the flag if there is none yet, so that references taken later start out empty too.
    GetLifeline().mState->alive = false;
}

void Tracked::RenewRefs() {
    if (mLifeline.mState) mLifeline.mState->alive = false;
    mLifeline = {};
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The name is that of a pointer type; this drops its "*".
    name.pop_back();
    throw EmptyRefError("use of an empty reference to " + name);
}
