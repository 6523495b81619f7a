#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

void Debug(std::string_view line);
void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);
void Write(Level level, std::string_view line);

// Lines the game logged while a capture is alive; tests assert on the game's own texts.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    struct Line {
        Level level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    std::size_t ErrorCount() const;
    void Clear() { lines_.clear(); }

  private:
    friend void Write(Level, std::string_view);
    std::vector<Line> lines_;
    Capture* previous_;
};

// Quiet console output below a level (the headless runner and tests keep it to warnings).
void SetConsoleLevel(Level level);
// Console lines to standard error, leaving standard output to a tool's own lines.
void ConsoleToStandardError();

}  // namespace engine::log
