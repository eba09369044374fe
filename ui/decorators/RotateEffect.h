#pragma once
// RotateEffect: turns its object about z for ever, `speed` seconds a turn (+360° when `shun`), from the start;
// Stop leaves it where it is. LocalRotateEffect: the same at 5 s a turn, from the start, with no controls.
#include "engine/scene/Behaviour.h"

namespace engine {
template <class T> class ComponentFields;
}

class RotateEffect : public engine::Behaviour {
public:
    float speed = 1;
    bool shun = true;

    void Play();
    void Stop();

    static void Describe(engine::ComponentFields<RotateEffect>& fields);

protected:
    void Start() override { Play(); }
};

class LocalRotateEffect : public engine::Behaviour {
public:
    static constexpr float SecondsPerTurn = 5;
    bool shun = true;

    static void Describe(engine::ComponentFields<LocalRotateEffect>& fields);

protected:
    void Start() override;
};
