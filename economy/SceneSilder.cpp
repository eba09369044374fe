/*
 * Scrolls the camera up and down a stack of floors one screen height apart and settles it on one
 * of them. Drags move the camera directly, while a release, a wheel notch or a bus request sets
 * mTargetValue and mNeedMove, and FixedUpdate glides there. Floor indices here count from 0, the
 * scene's factory ids from 1. Input can be blocked, but a glide already requested still runs,
 * because FixedUpdate does not ask TakesInput.
 */
#include "economy/SceneSilder.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/ProcessReset.h"
#include "economy/CameraManager.h"
#include "economy/FactoryItem.h"
#include "engine/coro/Wait.h"
#include "engine/math/SmoothDamp.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "progression/GuideManager.h"
#include "ui/pages/PageManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGuideOverStage = 10; // the slider waits for the tutorial's end

// True within 0.00001 of zero, the value that stands for "no previous point" after a release.
bool IsOrigin(engine::Vector2 point) {
    return point.x * point.x + point.y * point.y < 1e-10f;
}

const ProcessReset reset([] {
    SceneSilder::isSilding = false;
    SceneSilder::devWidth = 10;
    SceneSilder::isCanSilder = true;
});

bool PageOpen() {
    const PageManager* pages = PageManager::Instance();
    return pages && pages->IsHavePageActive();
}

} // namespace

void SceneSilder::Describe(engine::ComponentFields<SceneSilder>& fields) {
    fields.Bind("items", &SceneSilder::items).Bind("mainCamera", &SceneSilder::mainCamera);
}

void SceneSilder::Start() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (ObserverManager* bus = ObserverManager::Instance()) {
        request = bus->AddListener(ObserverConfig::factory_silder_request,
                                   [this](const int& fid, const std::function<void()>& callback) {
                                       // A single callback is kept, so a new request replaces one
                                       // still waiting, and the replaced one is not called.
                                       moveOverCallback = callback;
                                       MoveTo(fid - 1);
                                   });
    }
    LayOutFloors();
    StartCoroutine(PlaceFirst());
}

// Stacks the floors exactly one screen height apart. On a short screen they are drawn at design
// height and scaled down: with a design height of 20 and a screen of 16, scale is 0.8 and the step
// 0.8 * 20 = 16. Target and maxY count in the same step, so all three must change together.
void SceneSilder::LayOutFloors() {
    const float height = CameraManager::ScreenHeight2D;
    const bool shorter = height < CameraManager::DesignHeight2D;
    const float scale = shorter ? height / CameraManager::DesignHeight2D : 1.0f;
    const float drawn = shorter ? CameraManager::DesignHeight2D : height;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::SpriteRenderer* item = items[i].Get();
        if (!item) continue;
        item->SetSize({devWidth, drawn});
        engine::Transform& transform = item->GetTransform();
        transform.SetLocalScale({scale, scale, 1});
        transform.SetLocalPosition({0, scale * drawn * static_cast<float>(i), 0});
        if (auto* floor = item->GetGameObject().GetComponent<FactoryItem>()) {
            floor->FixWaiterFreePos();
            floor->FixMainNodePos();
            floor->FixItemSortingOrder();
        }
    }
    minY = 0;
    // The camera's highest position is the last floor: 4 floors give 3 heights. The max keeps an
    // empty list from wrapping the unsigned subtraction.
    maxY = height * static_cast<float>(std::max<std::size_t>(items.size(), 1) - 1);
}

engine::Coroutine SceneSilder::PlaceFirst() {
    co_await engine::EndOfFrame();
    mNeedMove = false;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    curIndex = (scene ? scene->CurFactoryID() : 1) - 1;
    DirectMoveTo(curIndex);
}

void SceneSilder::MoveTo(int index) {
    Target(index);
    // The glide starts from rest; speed left from an earlier one would carry into the damping.
    mMoveSpeed = 0;
    mNeedMove = true;
}

// Sets where the camera should rest without moving it, and tells listeners when the shown factory
// changes. The index is clamped, so stepping past either end stays on the end floor, and an empty
// list gives 0.
void SceneSilder::Target(int index) {
    index = std::clamp(index, 0, std::max(static_cast<int>(items.size()) - 1, 0));
    curIndex = index;
    mTargetValue = CameraManager::ScreenHeight2D * static_cast<float>(index);
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene || scene->CurShowFactoryID() == index + 1) return;
    // Stored before the broadcast, so that listeners reading the scene see the new factory.
    scene->SetCurShowFactoryID(index + 1);
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::factory_change);
}

void SceneSilder::DirectMoveTo(int index) {
    // Clamped here as well, because the camera is placed before Target does its own clamping.
    index = std::clamp(index, 0, std::max(static_cast<int>(items.size()) - 1, 0));
    if (mainCamera) {
        const engine::Vector3 at = mainCamera->GetTransform().Position();
        mainCamera->GetTransform().SetPosition({0, CameraManager::ScreenHeight2D * static_cast<float>(index), at.z});
    }
    Target(index);
}

void SceneSilder::SetPosition(engine::Vector3 position) {
    if (!mainCamera) return;
    const engine::Vector3 at = mainCamera->GetTransform().Position();
    mainCamera->GetTransform().SetPosition({0, std::clamp(position.y, minY, maxY), at.z});
}

engine::Vector2 SceneSilder::ApplyBounds(engine::Vector2 position) const {
    return {position.x, std::clamp(position.y, minY, maxY)};
}

void SceneSilder::MoveCamera(engine::Vector2 prevPosition, engine::Vector2 curPosition) {
    if (!mainCamera) return;
    // Previous minus current makes the floors follow the finger: a drag from world y 5 down to 3
    // raises the camera by 2.
    const engine::Vector3 delta = mainCamera->ScreenToWorld(prevPosition) - mainCamera->ScreenToWorld(curPosition);
    SetPosition(mainCamera->GetTransform().Position() + delta);
}

void SceneSilder::HandleTouchBegin(engine::Vector2 position) {
    // A touch stops a running glide, which would otherwise pull against the finger.
    mNeedMove = false;
    touchBeginPos = position;
    _prevPosition = position;
}

void SceneSilder::HandleTouchMove(engine::Vector2 position) {
    // A move can arrive with no begin before it, for example when a page covered the press;
    // measuring from zero would make the camera jump.
    if (IsOrigin(_prevPosition)) _prevPosition = position;
    MoveCamera(_prevPosition, position);
    _prevPosition = position;
}

void SceneSilder::HandleTouchOver(engine::Vector2 position) {
    isSilding = false;
    const float d = position.y - touchBeginPos.y;
    touchBeginPos = {};
    _prevPosition = {};
    if (mainCamera && d != 0) {
        const float y = mainCamera->GetTransform().Position().y;
        const float r = mainCamera->OrthographicSize();
        // Shifts each floor's catch range against the camera's travel, so a short drag is enough
        // to change floor. With floors at 0 and 10, half height 5 and an offset of 3, a downward
        // drag catches floor 1 from y above 2, while an upward drag keeps floor 0 until y reaches
        // 8.
        const float o = d > 0 ? SnapOffset : -SnapOffset;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            const float yi = items[i]->GetTransform().Position().y;
            if (yi - r + o < y && y < yi + r + o) {
                MoveTo(static_cast<int>(i));
                break;
            }
        }
    }
    mMoveSpeed = 0;
    // Set even when no floor was caught or the finger did not move vertically: the touch stopped
    // any glide, so the camera must return to the last target.
    mNeedMove = true;
}

bool SceneSilder::TakesInput() const {
    return isCanSilder && !GameManager::IsCrizying && GlobalData::GuideStage() > kGuideOverStage &&
           !GuideManager::IsGuideManagerRunning();
}

void SceneSilder::Update() {
    const auto* events = GetWorld().FindSystem<engine::EventSystem>();
    if (!events || !TakesInput()) return;
    ReadPointer(events->Pointer());
    ReadWheel(events->Pointer().scroll);
}

void SceneSilder::ReadPointer(const engine::PointerState& pointer) {
    // Has to be worked out before lastPointer is overwritten on the next line.
    const bool moved = pointer.held && !(pointer.position == lastPointer);
    lastPointer = pointer.position;
    if (pointer.down) {
        if (!PageOpen()) HandleTouchBegin(pointer.position);
    } else if (moved && !PageOpen()) {
        // The threshold governs the isSilding flag alone; the camera follows smaller moves too.
        if (std::abs(pointer.position.y - touchBeginPos.y) > SlideThreshold) isSilding = true;
        HandleTouchMove(pointer.position);
    }
    // Handled even with a page open, so a drag interrupted by a page still clears isSilding and
    // settles.
    if (pointer.up) HandleTouchOver(pointer.position);
}

void SceneSilder::ReadWheel(float notches) {
    if (notches == 0 || PageOpen()) return;
    // One floor per reading, however many notches it holds; Target clamps the ends.
    MoveTo(curIndex + (notches > 0 ? 1 : -1));
}

void SceneSilder::FixedUpdate() {
    if (!mNeedMove || !mainCamera) return;
    const engine::Vector3 at = mainCamera->GetTransform().Position();
    // Damping closes in ever more slowly, so the last bit is jumped to end the glide and fire the
    // callback.
    if (std::abs(at.y - mTargetValue) < SettledDistance) {
        mainCamera->GetTransform().SetPosition({0, mTargetValue, at.z});
        mNeedMove = false;
        // Taken out and cleared before the call, so a callback that requests another slide can
        // store a new one without losing it.
        if (auto callback = std::move(moveOverCallback)) {
            moveOverCallback = nullptr;
            callback();
        }
        return;
    }
    const float step = static_cast<float>(GetWorld().GetTime().FixedDeltaTime());
    mainCamera->GetTransform().SetPosition(
        {0, engine::SmoothDamp(at.y, mTargetValue, mMoveSpeed, SMOOTH_TIME, step), at.z});
}

void SceneSilder::LateUpdate() {
    // Brings the camera back to x 0 and within minY and maxY after the frame's other updates,
    // whatever moved it.
    if (mainCamera) SetPosition(mainCamera->GetTransform().Position());
}
