#pragma once
// SortingGroup: draws an object and everything under it as one unit, at the group's layer and order.
// - Inside the group, renderers sort among themselves by their own layer, order and hierarchy.
// - A disabled group sorts nothing; its renderers sort on their own.
#include "engine/scene/Behaviour.h"

#include <string>

namespace engine {

template <class T> class ComponentFields;

class SortingGroup : public Behaviour {
public:
    SortingGroup() : Behaviour(ComponentKind::SortingGroup) {}

    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string name);
    int SortingOrder() const;
    void SetSortingOrder(int order);

    static void Describe(ComponentFields<SortingGroup>& fields);

private:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

} // namespace engine
