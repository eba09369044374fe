/*
 * Stores the layer name and order a group is drawn at, and binds both to settings.
 */
#include "engine/render2d/SortingGroup.h"

#include "engine/res/ComponentFields.h"

namespace engine {

const std::string& SortingGroup::SortingLayerName() const {
    return sortingLayerName;
}

void SortingGroup::SetSortingLayerName(std::string name) {
    // Any name is stored as given, with no check against the known layers.
    sortingLayerName = std::move(name);
}

int SortingGroup::SortingOrder() const {
    return sortingOrder;
}

void SortingGroup::SetSortingOrder(int order) {
    sortingOrder = order;
}

void SortingGroup::Describe(ComponentFields<SortingGroup>& fields) {
    fields.Setting("sortingLayer", &SortingGroup::sortingLayerName)
        .Setting("sortingOrder", &SortingGroup::sortingOrder);
}

} // namespace engine
