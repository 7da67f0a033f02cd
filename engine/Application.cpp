/*
 * The newest Application constructed is the instance; destroying an older one leaves it in place.
 */
#include "engine/Application.h"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application() { current = this; }

Application::~Application() {
    if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

}  // namespace engine
