#pragma once

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include <string>

/// A shape of screen in which a journey looks at its busiest screens.
struct ScreenShape {
    const char* Name;
    glm::ivec2 Size;
};

namespace ScreenShapes {

inline const ScreenShape FourByThree{"4x3", {1024, 768}};
inline const ScreenShape SixteenByNine{"16x9", {1280, 720}};
inline const ScreenShape TwentyOneByNine{"21x9", {1680, 720}};

/// Names each instance of a test after its shape.
inline std::string NameOf(const testing::TestParamInfo<ScreenShape>& info) {
    return info.param.Name;
}

} // namespace ScreenShapes
