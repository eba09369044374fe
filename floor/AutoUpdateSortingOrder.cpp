/*
 * Turns an object's world height into a sorting order and passes it to whichever of its sprite
 * renderer, sorting group and canvas exist. SetUp finds these targets, and Refresh runs it before
 * reading the height and applying the order. After that Update compares the height with pos_y, the
 * last one applied, and writes only when they differ.
 */
#include "floor/AutoUpdateSortingOrder.h"

#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <cmath>

void AutoUpdateSortingOrder::Describe(engine::ComponentFields<AutoUpdateSortingOrder>& fields) {
    fields.Setting("IsStatic", &AutoUpdateSortingOrder::IsStatic)
        .Setting("sortingLayerName", &AutoUpdateSortingOrder::sortingLayerName);
}

// The minus sign puts lower objects in front: height -0.5 gives 50, height 0 gives 0.
int AutoUpdateSortingOrder::SortingOrderAt(float y) {
    // The default rounding mode takes halves to the even integer.
    return -static_cast<int>(std::nearbyint(y * 100.0f));
}

void AutoUpdateSortingOrder::Awake() {
    SetUp();
}

void AutoUpdateSortingOrder::Start() {
    Refresh();
}

void AutoUpdateSortingOrder::Update() {
    if (IsStatic) return;
    engine::Transform& transform = GetTransform();
    // Only what went untouched for a while rests: waking costs more than looking, and figures walking
    // sideways or stepping now and then would wake again at once.
    quietLooks = transform.WorldFresh() ? quietLooks + 1 : 0;
    const float y = transform.Position().y;
    // An exact comparison will do, as pos_y is a copy of an earlier reading and not a computed
    // value.
    if (y == pos_y) {
        // Resting needs the transform to accept the watch; if it refuses, the looks go on each
        // frame. The count restarts at zero, so a woken figure must again stay untouched for 60
        // looks before it rests.
        if (quietLooks >= kQuietLooksBeforeRest && transform.WakeOnMove(*this)) {
            quietLooks = 0;
            SetResting(true);
        }
        return;
    }
    pos_y = y;
    Apply();
}

void AutoUpdateSortingOrder::OnDestroy() {
    // Takes back the watch that Update may have left on the transform.
    GetTransform().ForgetWatcher(*this);
}

void AutoUpdateSortingOrder::Refresh() {
    SetUp();
    pos_y = GetTransform().Position().y;
    Apply();
}

void AutoUpdateSortingOrder::SetUp() {
    engine::GameObject& object = GetGameObject();
    // A target once found is kept; one that is missing is searched for again at the next set-up.
    if (!sortingGroup) {
        auto* group = object.GetComponent<engine::SortingGroup>();
        sortingGroup = group ? group : &object.AddComponent<engine::SortingGroup>();
        sortingGroup->SetSortingLayerName(sortingLayerName);
    }
    if (!ui) {
        auto* canvas = object.GetComponent<engine::Canvas>();
        ui = canvas ? canvas : object.GetComponentInChildren<engine::Canvas>(true);
        if (ui) ui->SetSortingLayerName(sortingLayerName);
    }
    if (!sprite) sprite = object.GetComponent<engine::SpriteRenderer>();
    if (sprite) sprite->SetSortingLayerName(sortingLayerName);
}

void AutoUpdateSortingOrder::Apply() {
    const int order = SortingOrderAt(pos_y);
    if (sprite) sprite->SetSortingOrder(order);
    if (sortingGroup) sortingGroup->SetSortingOrder(order);
    if (ui) ui->SetSortingOrder(order);
}
