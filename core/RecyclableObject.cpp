/*
 * Turns the engine's enable, disable and destroy callbacks into the reuse hooks that subclasses
 * override.
 */
#include "core/RecyclableObject.h"

// Leaves mIsInitialzied at false instead of copying it, so the copy runs its own Initialize.
RecyclableObject::RecyclableObject(const RecyclableObject& other) : Behaviour(other) {}

void RecyclableObject::OnEnable() {
    if (!mIsInitialzied) {
        Initialize();
        mIsInitialzied = true;
    }
    OnRestore();
}

void RecyclableObject::OnDisable() {
    OnRecyle();
}

void RecyclableObject::OnDestroy() {
    Dispose();
}
