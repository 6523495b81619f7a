#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    // Every test process gets a temporary folder of its own (the games it starts inherit it), so
    // test runs of two build folders at once never share a data folder.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec) / ("tarnwick-tests-" + std::to_string(::getpid()));
    const bool own = !ec && fs::create_directories(tmp, ec) && !ec;
    if (own) ::setenv("TMPDIR", tmp.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (own) fs::remove_all(tmp, ec);
    return result;
}
