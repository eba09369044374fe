/*
 * Passes each overridden hook to Record, which appends to a log that several behaviours can share,
 * so their calls show in the order they came. The log belongs to the caller and must outlive the
 * behaviour.
 */
#include "tests/support/RecordingBehaviour.h"

RecordingBehaviour::RecordingBehaviour(std::string label, CallLog& log) : label(std::move(label)), log(&log) {}

// Logs before acting, so entries caused by the action come after this one; an empty action is
// skipped, as calling it would throw.
void RecordingBehaviour::Record(const char* hook, const std::function<void()>& action) {
    log->push_back(label + "." + hook);
    if (action) action();
}

void RecordingBehaviour::Awake() {
    Record("Awake", onAwake);
}
void RecordingBehaviour::OnEnable() {
    Record("OnEnable");
}
void RecordingBehaviour::Start() {
    Record("Start", onStart);
}
void RecordingBehaviour::FixedUpdate() {
    Record("FixedUpdate");
}
void RecordingBehaviour::Update() {
    Record("Update", onUpdate);
}
void RecordingBehaviour::LateUpdate() {
    Record("LateUpdate");
}
void RecordingBehaviour::OnDisable() {
    Record("OnDisable");
}
void RecordingBehaviour::OnDestroy() {
    Record("OnDestroy");
}
void RecordingBehaviour::OnApplicationFocus(bool hasFocus) {
    Record(hasFocus ? "Focus" : "Unfocus");
}
void RecordingBehaviour::OnApplicationQuit() {
    Record("Quit");
}
