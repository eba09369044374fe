/*
 * Shows a manager's photo as a sprite once the figure starts, and flips the figure by the sign of
 * its horizontal scale.
 */
#include "economy/ModelController.h"

#include "economy/CarModelManager.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"

void ModelController::Describe(engine::ComponentFields<ModelController>& fields) {
    fields.Setting("ManagerID", &ModelController::ManagerID).Bind("modelSprite", &ModelController::modelSprite);
}

void ModelController::Start() {
    SetSprite();
}

void ModelController::SetSprite() {
    if (modelSprite) modelSprite->SetSprite(CarModelManager::GetModelPhoto(ManagerID));
}

void ModelController::UpdateDir(int dir) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 scale = transform.LocalScale();
    // Overwrites the horizontal scale and keeps the other two axes; a dir of 0 counts as mirrored.
    scale.x = dir > 0 ? 1.0f : -1.0f;
    transform.SetLocalScale(scale);
}
