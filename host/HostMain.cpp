#include "host/HostMain.h"

#include <cstdio>

#include "core/AppDelegate.h"
#include "engine/Director.h"
#include "engine/SceneDump.h"
#include "engine/Scene.h"

namespace host {

int runHost(int argc, char** argv) {
    game::AppDelegate app;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return 1;
    engine::Director* director = engine::Director::getInstance();
    for (int frame = 0; frame < 120; ++frame) director->tick(1.0f / 60.0f);
    std::fputs(engine::dumpTree(director->getRunningScene()).c_str(), stdout);
    director->end();
    return 0;
}

}  // namespace host
