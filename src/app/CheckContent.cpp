#include "app/CheckContent.h"

#include <cstdio>

namespace tarnwick::app {

int RunCheckContent(const std::string& contentDir) {
    std::fprintf(stderr, "content check of %s: the table checks are not built yet\n", contentDir.c_str());
    return 1;
}

}  // namespace tarnwick::app
