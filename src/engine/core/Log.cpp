/*
 * Passes log lines to spdlog and, while a Capture is alive, also copies them into it. Debug, Info,
 * Warn and Error all go through Write, the single place that records and prints. Captures form a
 * stack through previous_ with gCapture at its top, so only the innermost one receives lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {

namespace {
Capture* gCapture = nullptr;
}

Capture::Capture() : previous_(gCapture) {
    gCapture = this;
}
Capture::~Capture() {
    // Puts the outer capture back, so captures must be destroyed in reverse order of creation, as
    // nested scopes do.
    gCapture = previous_;
}

bool Capture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not matches: "a" in the line "banana" adds 1.
std::size_t Capture::Count(std::string_view fragment) const {
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::size_t Capture::ErrorCount() const {
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.level == Level::Error) ++n;
    return n;
}

void Write(Level level, std::string_view line) {
    // Recorded before spdlog applies its level, so a quiet console doesn't hide lines from a
    // capture.
    if (gCapture) gCapture->lines_.push_back({level, std::string(line)});
    switch (level) {
        case Level::Debug:
            spdlog::debug("{}", line);
            break;
        case Level::Info:
            spdlog::info("{}", line);
            break;
        case Level::Warn:
            spdlog::warn("{}", line);
            break;
        case Level::Error:
            spdlog::error("{}", line);
            break;
    }
}

void Debug(std::string_view line) {
    Write(Level::Debug, line);
}
void Info(std::string_view line) {
    Write(Level::Info, line);
}
void Warn(std::string_view line) {
    Write(Level::Warn, line);
}
void Error(std::string_view line) {
    Write(Level::Error, line);
}

void SetConsoleLevel(Level level) {
    switch (level) {
        case Level::Debug:
            spdlog::set_level(spdlog::level::debug);
            break;
        case Level::Info:
            spdlog::set_level(spdlog::level::info);
            break;
        case Level::Warn:
            spdlog::set_level(spdlog::level::warn);
            break;
        case Level::Error:
            spdlog::set_level(spdlog::level::err);
            break;
    }
}

void ConsoleToStandardError() {
    // A new logger starts at spdlog's default level, so the current one is saved here and set
    // again afterwards.
    const auto level = spdlog::get_level();
    // Unnamed, as the default one is, so the lines look the same.
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
    spdlog::set_level(level);
}

}  // namespace engine::log
