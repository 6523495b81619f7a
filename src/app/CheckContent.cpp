/*
 * Loads the tables and runs the content checkers, gathering what each of them finds in one list
 * that decides both the output and the exit code.
 */
#include "app/CheckContent.h"

#include <cstdio>
#include <vector>

#include "game/data/ContentCheck.h"
#include "game/data/TableSet.h"
#include "game/sound/SoundCheck.h"

namespace tarnwick::app {

int RunCheckContent(const std::string& contentDir) {
    std::vector<std::string> problems;
    // Loading problems do not end the run: the later checks still add theirs, so one pass reports
    // them together.
    const TableSet tables = LoadTableSet(contentDir, problems);
    for (auto& p : CheckContent(tables)) problems.push_back(std::move(p));
    for (auto& p : CheckSpriteFiles(tables, contentDir)) problems.push_back(std::move(p));
    for (auto& p : sound::CheckSoundFiles(contentDir)) problems.push_back(std::move(p));
    if (problems.empty()) {
        std::printf("内容检查通过：%zu 张表格，%s\n", AllTables::size, contentDir.c_str());
        return 0;
    }
    // Problems go to stderr, the success line to stdout.
    std::fprintf(stderr, "内容检查发现 %zu 处问题（%s）：\n", problems.size(), contentDir.c_str());
    for (const auto& p : problems) std::fprintf(stderr, "  %s\n", p.c_str());
    return 1;
}

}  // namespace tarnwick::app
