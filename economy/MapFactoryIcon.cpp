/*
 * Switches an icon between lit and unlit by setting its two optional parts together; Awake goes
 * through SetIsLight so that flag and picture agree from the start.
 */
#include "economy/MapFactoryIcon.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void MapFactoryIcon::Describe(engine::ComponentFields<MapFactoryIcon>& fields) {
    fields.Bind("grayEffect", &MapFactoryIcon::grayEffect).Bind("outlineEffect", &MapFactoryIcon::outlineEffect);
}

void MapFactoryIcon::Awake() {
    SetIsLight(false);
}

void MapFactoryIcon::SetIsLight(bool value) {
    isLight = value;
    if (grayEffect) grayEffect->SetGray(!value);
    if (outlineEffect) outlineEffect->SetActive(value);
}
