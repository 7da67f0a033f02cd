#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// Rendering surface attributes the application asks for before the first frame.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

/// The rendering view: window name, frame size in pixels and the design resolution.
/// The host decides the frame size (`setDefaultFrameSize`) before the game creates its view.
class GLView : public Ref {
public:
    static GLView* create(const std::string& windowName);

    static void setDefaultFrameSize(Size size);
    static Size getDefaultFrameSize();
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getWindowName() const { return windowName_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

private:
    GLView() = default;

    std::string windowName_;
    Size frameSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
};

}  // namespace engine
