#include "engine/GLView.h"

#include "engine/Director.h"

namespace engine {
namespace {
Size defaultFrameSize{800, 480};
GLContextAttrs contextAttrs;
}  // namespace

GLView* GLView::create(const std::string& windowName) {
    auto* view = new GLView();
    view->windowName_ = windowName;
    view->frameSize_ = defaultFrameSize;
    view->designSize_ = defaultFrameSize;
    view->autorelease();
    return view;
}

void GLView::setDefaultFrameSize(Size size) { defaultFrameSize = size; }
Size GLView::getDefaultFrameSize() { return defaultFrameSize; }
void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs; }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
    if (Director::getInstance()->getOpenGLView() == this) Director::getInstance()->setWinSize(designSize_);
}

}  // namespace engine
