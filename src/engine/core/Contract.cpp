/*
 * Builds one error line for a failed check, in the form "contract broken: message (condition) at
 * Node.cpp:12", and logs it; it then returns normally, and leaving the checked function is up to
 * the TARNWICK_CHECK macro.
 */
#include "engine/core/Contract.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::contract {

void Broken(std::string_view condition, std::string_view message, const char* file, int line) {
    std::string text = "contract broken: ";
    text += message;
    text += " (";
    text += condition;
    text += ") at ";
    std::string_view path = file;
    // The file name alone: build paths differ between machines.
    if (const auto slash = path.find_last_of('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    text += path;
    text += ':';
    text += std::to_string(line);
    log::Error(text);
}

}  // namespace engine::contract
