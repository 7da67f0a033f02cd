#include "engine/EventListener.h"

#include "engine/Node.h"

namespace engine {

bool EventListener::isActive() const {
    return node_ && enabled_ && node_->isRunning() && node_->isVisibleInTree();
}

}  // namespace engine
