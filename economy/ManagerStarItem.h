#pragma once
// ManagerStarItem: a manager's star bar: whole stars filled, the next one filled by the copies gathered toward it.
// - Refresh(mid): with c copies, the star count, the copies gathered and the copies the next star needs; a manager
//   without copies shows no star; one without a record leaves the bar as it is.
// - setStar: image i (from 0) fills 1 below `star`, cur / max at `star` (0 when max is not above 0), 0 above.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Image;
template <class T> class ComponentFields;
} // namespace engine

class ManagerStarItem : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> img_star_list;

    void Refresh(int ManagerID);
    void setStar(int star, int cur, int max);

    static void Describe(engine::ComponentFields<ManagerStarItem>& fields);
};
