/*
 * Builds the program's one logger on first use and hands it out by reference. A listener or a
 * capture hangs a sink of its own on that logger in its constructor and takes it off again in its
 * destructor. A line passes the logger's level first and then goes to the sinks in turn, beginning
 * with the coloured stderr one.
 */
#include "engine/platform/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace engine {

spdlog::logger& Log::Get() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("kelmar2", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // The logger checks this level before any sink, so listeners and captures get no debug
        // lines either until SetLevel lowers it.
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

void Log::SetLevel(LogLevel level) {
    // Indexed by the value of LogLevel, so the order here must follow that enum: Warn is 2 and
    // picks warn.
    static constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                           spdlog::level::warn, spdlog::level::err};
    Get().set_level(levels[static_cast<int>(level)]);
}

namespace {

// spdlog's levels rise from trace to critical, so critical is told as Error and trace as Debug.
LogLevel LevelOf(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warn;
    return level == spdlog::level::info ? LogLevel::Info : LogLevel::Debug;
}

// A template because both Sink types are private to their classes: the type is deduced and need
// not be named here. Sinks are matched by pointer.
template <typename SinkPtr> void RemoveSink(const SinkPtr& sink) {
    auto& sinks = Log::Get().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

} // namespace

struct LogListener::Sink : spdlog::sinks::base_sink<std::mutex> {
    explicit Sink(Callback listener) : listener(std::move(listener)) {}
    Callback listener;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view without a terminating zero, so its text is copied. base_sink holds
        // its mutex during this call, so the listener must not log: that line would come back to
        // this sink and wait on the same mutex.
        listener(LevelOf(msg.level), std::string(msg.payload.begin(), msg.payload.end()));
    }
    void flush_() override {}
};

LogListener::LogListener(Callback listener) : sink(std::make_shared<Sink>(std::move(listener))) {
    Log::Get().sinks().push_back(sink);
}

LogListener::~LogListener() {
    RemoveSink(sink);
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::vector<std::string> problems;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.begin(), msg.payload.end());
        if (msg.level >= spdlog::level::warn) problems.push_back(lines.back());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) {
    Log::Get().sinks().push_back(sink);
}

LogCapture::~LogCapture() {
    RemoveSink(sink);
}

const std::vector<std::string>& LogCapture::Lines() const {
    return sink->lines;
}

const std::vector<std::string>& LogCapture::Problems() const {
    return sink->problems;
}

// Case counts. An empty fragment matches as soon as one line is kept.
bool LogCapture::Contains(const std::string& fragment) const {
    return std::any_of(sink->lines.begin(), sink->lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
    sink->lines.clear();
    sink->problems.clear();
}

} // namespace engine
