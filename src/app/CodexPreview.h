#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// --open-codex PAGE: once the tables are in, slides the codex in on one page (item, skill,
// equipment or enemy) with its first entry expanded, for a look or a screenshot.
class CodexPreview {
  public:
    explicit CodexPreview(std::string page) : page_(std::move(page)) {}
    // False, with the reason in error, for a page the codex does not have.
    static bool Valid(const std::string& page, std::string& error);
    void After(engine::Engine& engine);

  private:
    std::string page_;
    bool done_ = false;
};

}  // namespace tarnwick::app
