#pragma once
// Log: the one log output of the program.
// - Every module writes through these functions; nothing writes to stdout/stderr directly.
// - A capture sink keeps lines in memory so tests can read what was logged.
// - A LogListener hears every line while it lives, on the thread that wrote it.
#include <spdlog/spdlog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

class Log {
public:
    static spdlog::logger& Get();

    template <typename... Args> static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Get().debug(f, std::forward<Args>(args)...);
    }
    template <typename... Args> static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Get().info(f, std::forward<Args>(args)...);
    }
    template <typename... Args> static void Warn(fmt::format_string<Args...> f, Args&&... args) {
        Get().warn(f, std::forward<Args>(args)...);
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Get().error(f, std::forward<Args>(args)...);
    }

    static void SetLevel(LogLevel level);
};

// While alive, `listener` is called with each line written and its level, on the writing thread.
class LogListener {
public:
    using Callback = std::function<void(LogLevel level, const std::string& line)>;
    explicit LogListener(Callback listener);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

// While alive, every log line is also kept here (tests read it).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const;
    // The warning and error lines only.
    const std::vector<std::string>& Problems() const;
    bool Contains(const std::string& fragment) const;
    void Clear();

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

} // namespace engine
