/*
 * Runs a template's builder, giving null when none is set.
 */
#include "engine/scene/NodeTemplate.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<Node> NodeTemplate::Instantiate() const {
    return build ? build() : nullptr;
}

}  // namespace engine
