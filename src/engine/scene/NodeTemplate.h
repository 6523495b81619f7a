#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;

// A node-tree factory registered in code under its address ("Character 0"). It lives with the
// scene so that the pool can build from it without knowing where templates are loaded from.
struct NodeTemplate {
    std::string address;
    std::function<std::unique_ptr<Node>()> build;
    std::unique_ptr<Node> Instantiate() const;
};

}  // namespace engine
