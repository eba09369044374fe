#pragma once
// ExceptionHandler: the error hook of the global object.
// - While it lives (and IsHandler is set at creation) it hears every error line of the log, from any thread;
//   each is handled on the main thread, in the order written.
// - An error the same as the last one handled, or of the same length (a repeat with other details), is
//   dropped; any other is kept as the last, handed to the error report (GeneralUtils::SendEMail, which sends
//   nothing), echoed once as a plain debug line (the error is already in the log: at the usual level it shows
//   once), and, with IsQuitWhenException, ends the run after the frame with exit code 1.
// - The first instance is kept across scene loads.
#include "core/SingletonMoonBehaviour.h"
#include "engine/platform/Log.h"

#include <memory>
#include <string>

namespace engine {
template <class T> class ComponentFields;
}

class ExceptionHandler : public SingletonMoonBehaviour<ExceptionHandler> {
public:
    static constexpr int QuitExitCode = 1;

    bool IsHandler = true;
    bool IsQuitWhenException = false;

    static void Describe(engine::ComponentFields<ExceptionHandler>& fields);
    static void Reset();

    void Handler(const std::string& logString, const std::string& stackTrace, const std::string& type);
    const std::string& OldErrorMessage() const { return oldErrorMessage; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string oldErrorMessage;
    std::unique_ptr<engine::LogListener> listener;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    static bool isClone;
};
