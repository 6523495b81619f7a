#pragma once
#include <string>
#include <utility>

namespace tarnwick {

// The record the web-request check sends: the check reads the ID the service answers with and
// writes the name it sends.
class Hero {
  public:
    Hero() = default;
    explicit Hero(int id) : id_(id) {}

    int Id() const { return id_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Name() const { return name_; }

  private:
    int id_ = 0;
    std::string name_;
};

}  // namespace tarnwick
