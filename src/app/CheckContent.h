#pragma once
#include <string>

namespace tarnwick::app {

// Loads the tables from contentDir, checks every cross-reference the rules rely on, prints each
// problem; returns 0 when there is none.
int RunCheckContent(const std::string& contentDir);

}  // namespace tarnwick::app
