#pragma once
// RecordingBehaviour: writes "label.Hook" into a shared log at every lifecycle call, and runs an optional
// action inside the hooks a test wants to act from.
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

using CallLog = std::vector<std::string>;

class RecordingBehaviour : public engine::Behaviour {
public:
    RecordingBehaviour(std::string label, CallLog& log);
    using Behaviour::SetResting;

    std::string label;
    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void Record(const char* hook, const std::function<void()>& action = nullptr);
    CallLog* log;
};
