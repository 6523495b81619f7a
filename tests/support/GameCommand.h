#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tarnwick::testing {

// The game binary run as a player starts it, with what it printed (stdout and stderr).
struct CommandRun {
    int status;
    std::string output;
};

inline CommandRun GameCommand(const std::string& arguments) {
    const std::string binary = TARNWICK_BINARY;
    EXPECT_TRUE(std::filesystem::exists(binary)) << "build the tarnwick target first: " << binary;
    const std::string command = "\"" + binary + "\" " + arguments + " 2>&1";
    CommandRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) run.output += buffer.data();
    run.status = pclose(pipe);
    return run;
}

}  // namespace tarnwick::testing
