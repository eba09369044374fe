/*
 * Turns error lines of the log into reports made on the main thread. Awake installs a listener
 * that posts each error line to the main-thread queue; the posted task calls Handler, which drops
 * repeats, reports the rest and may end the run. A task that runs after OnDestroy finds alive
 * expired and does nothing.
 */
#include "services/ExceptionHandler.h"

#include "core/GeneralUtils.h"
#include "core/ProcessReset.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ProgramExit.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kErrorType = "Error";

const ProcessReset reset(&ExceptionHandler::Reset);

} // namespace

bool ExceptionHandler::isClone = false;

void ExceptionHandler::Reset() {
    isClone = false;
}

// IsHandler is read only in Awake, so a later change has no effect; IsQuitWhenException is read at
// each error handled.
void ExceptionHandler::Describe(engine::ComponentFields<ExceptionHandler>& fields) {
    fields.Setting("IsHandler", &ExceptionHandler::IsHandler)
        .Setting("IsQuitWhenException", &ExceptionHandler::IsQuitWhenException);
}

void ExceptionHandler::Awake() {
    if (IsHandler) {
        // Lines may be written on any thread and inside the log's own lock: handle them later, on the main thread.
        listener = std::make_unique<engine::LogListener>(
            [this, owner = std::weak_ptr<int>(alive)](engine::LogLevel level, const std::string& line) {
                if (level != engine::LogLevel::Error) return;
                engine::MainThreadQueue::Instance().Post([this, owner, line] {
                    if (!owner.expired()) Handler(line, "", kErrorType);
                });
            });
    }
    if (!isClone) {
        GetWorld().DontDestroyOnLoad(GetGameObject());
        isClone = true;
    }
}

void ExceptionHandler::OnDestroy() {
    // The listener goes first so that it posts nothing new; then the tasks already queued expire.
    listener.reset();
    alive.reset();
}

void ExceptionHandler::Handler(const std::string& logString, const std::string& stackTrace, const std::string& type) {
    if (type != kErrorType && type != "Exception") return;
    const std::string text = "logString(" + type + "):<" + logString + ">stackTrace:<" + stackTrace + ">";
    // Only the last handled text is compared: "Slot 12 lost" after "Slot 34 lost" is dropped for
    // its equal length, but it comes through once an error of another length has been handled.
    if (text == oldErrorMessage || (!oldErrorMessage.empty() && oldErrorMessage.size() == text.size())) return;
    oldErrorMessage = text;
    GeneralUtils::SendEMail(text);
    if (IsQuitWhenException) engine::ProgramExit::Quit(QuitExitCode);
    // The error itself is already in the log; its echo is for whoever reads the details.
    engine::Log::Debug("Exception:<{}({})>{}", logString, type, stackTrace);
}
