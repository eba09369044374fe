#pragma once
// FactoryStageObjFix: a decoration of several pieces that the new-decoration showcase gathers and spreads again.
// - When created it records each piece's local position, in order.
// - ToCenter puts every piece at (0, its y, 0), recording the positions first if nothing is recorded yet.
// - PlayEffect(delay) moves each piece back to its recorded place in 1 s after `delay` seconds, on unscaled time.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

#include <vector>

namespace engine {
class Transform;
template <class T> class ComponentFields;
} // namespace engine

class FactoryStageObjFix : public engine::Behaviour {
public:
    static constexpr float SpreadSeconds = 1;

    std::vector<engine::Ref<engine::Transform>> objs;
    std::vector<engine::Vector3> objs_pos;

    void ToCenter();
    void PlayEffect(float delay);

    static void Describe(engine::ComponentFields<FactoryStageObjFix>& fields);

protected:
    void Awake() override;

private:
    void Record();
};
