#pragma once
#include <string>
#include <utility>

namespace tarnwick {

// The record the web-request check sends: an ID it can only read and a name it can only write.
class Hero {
  public:
    Hero() = default;
    explicit Hero(int id) : id_(id) {}

    int Id() const { return id_; }
    void SetName(std::string name) { name_ = std::move(name); }

  private:
    int id_ = 0;
    std::string name_;
};

}  // namespace tarnwick
