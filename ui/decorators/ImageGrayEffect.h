#pragma once
// ImageGrayEffect: greys its own image and every active image beneath it, or gives them their colours back.
// Images beneath that are inactive when the flag is set are left as they are.
#include "engine/scene/Behaviour.h"

namespace engine {
template <class T> class ComponentFields;
}

class ImageGrayEffect : public engine::Behaviour {
public:
    bool IsGrey() const { return isGrey; }
    void SetIsGrey(bool grey);

    static void Describe(engine::ComponentFields<ImageGrayEffect>& fields);

private:
    bool isGrey = false;
};
