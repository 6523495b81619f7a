/*
 * Keeps the list of ended runs in records_ and in a file with one JSON object per line. Append
 * writes the file first and then adds the run to records_, while Load empties records_ and fills
 * it again from the file, passing over lines it can't use. Both raise Revision once records_ has
 * its new content.
 */
#include "game/history/RunHistoryModel.h"

#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace tarnwick {

bool RunHistoryModel::Append(const RunRecord& record) {
    const std::string line = ToJsonLine(record);
    // A failed write returns before records_ and Revision change, so memory never holds a run the
    // file lacks and the caller can try again.
    if (!engine::files::AppendLine(engine::files::DataPath(kRunHistoryFile), line)) return false;
    // As the line reads back (numbers to a tenth), so the panel shows what a relaunch would.
    RunRecord written = record;
    std::string problem;
    FromJsonLine(line, written, problem);
    records_.push_back(std::move(written));
    Revision = Revision.Value() + 1;
    return true;
}

void RunHistoryModel::Load() {
    records_.clear();
    const auto text = engine::files::ReadAll(engine::files::DataPath(kRunHistoryFile));
    if (text) {
        std::size_t at = 0;
        // number counts blank lines too, so the one in the log is the line's real place in the
        // file.
        for (int number = 1; at < text->size(); ++number) {
            std::size_t end = text->find('\n', at);
            const bool cut = end == std::string::npos;
            // With no newline left, end becomes the text's size, so at moves past it and the loop
            // ends after this line.
            if (cut) end = text->size();
            std::string_view line(text->data() + at, end - at);
            at = end + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
            RunRecord record;
            std::string problem;
            const bool whole = FromJsonLine(line, record, problem);
            // An empty result marks a run still in progress, which has no place among ended ones.
            if (whole && record.result.empty()) problem = "result is missing";
            // A last line without its newline is still kept when it parses whole.
            if (whole && problem.empty()) {
                records_.push_back(std::move(record));
            } else if (cut) {
                // What a crash in the middle of an append leaves; the next append starts a new line.
                engine::log::Warn(std::string(kRunHistoryFile) + ": the last line was cut off (" + problem +
                                  "); skipped");
            } else {
                engine::log::Error(std::string(kRunHistoryFile) + ": line " + std::to_string(number) +
                                   " is damaged (" + problem + "); skipped");
            }
        }
    }
    Revision = Revision.Value() + 1;
}

}  // namespace tarnwick
