#pragma once
// PingPongEffect: from the start its object bobs 0.1 up from its height and back, `m_time` s each way, for ever.
#include "engine/scene/Behaviour.h"

namespace engine {
template <class T> class ComponentFields;
}

class PingPongEffect : public engine::Behaviour {
public:
    static constexpr float Rise = 0.1f;
    float m_time = 0.5f;

    static void Describe(engine::ComponentFields<PingPongEffect>& fields);

protected:
    void Start() override;
};
