#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    return RUN_ALL_TESTS();
}
