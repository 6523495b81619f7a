// The table reader: one table file of the content folder replaced by the input, read as the game
// reads it, then the content check over it and the 17 shipped tables.
//
// Input: one byte choosing the table (in load order, modulo 18), then the file's bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "game/data/ContentCheck.h"
#include "game/data/TableReader.h"
#include "game/data/TableSet.h"

using namespace tarnwick;
using namespace tarnwick::fuzz;

namespace {

const TableSet& Shipped() {
    static const TableSet set = [] {
        std::vector<std::string> problems;
        TableSet s = LoadTableSet(TARNWICK_SOURCE_CONTENT, problems);
        if (!problems.empty() || !s.Complete())
            Finding("the shipped tables do not load: " + problems.front());
        return s;
    }();
    return set;
}

template <class T>
void ReadOne(std::string_view bytes) {
    const fs::path file = Scratch() / "tables" / (std::string(T::Address) + ".json");
    WriteFile(file, bytes);
    auto table = ReadTableFile<T>(file);
    if (!table) Finding("the reader returned no table");
    if (!table->loadProblems.empty()) {
        // A refused table must say why, and leave no rows behind to be used by mistake.
        if (!table->dataArray.empty()) Finding("a refused table kept its rows");
        if (SummariseLoadProblems(table->loadProblems).empty()) Finding("a refused table gave no reason");
        return;
    }
    table->Init(T::Address);
    for (const auto& row : table->dataArray)
        if (!table->Find(T::KeyOf(row))) Finding("a row's own key does not find a row");
    TableSet set = Shipped();
    set.Slot<T>() = std::move(table);
    CheckContent(set);
}

void Seeds(const fs::path& out) {
    std::size_t index = 0;
    AllTables::ForEach([&]<class T>() {
        const std::string name = std::string(T::Address) + ".json";
        std::vector<fs::path> sources{fs::path(TARNWICK_SOURCE_CONTENT) / "tables" / name};
        for (const fs::path& f : FilesUnder(TARNWICK_FIXTURES))
            if (f.filename().string().starts_with(std::string(T::Address) + "."))  // X.json, X.<finding>.json
                sources.push_back(f);
        int n = 0;
        for (const fs::path& f : sources) {
            const std::string text = ReadFile(f);
            if (text.empty()) continue;
            WriteSeed(out, std::string(T::Address) + "-" + std::to_string(n++),
                      std::string(1, static_cast<char>(index)) + text);
        }
        ++index;
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLogs();
    WriteSeedsIfAsked(Seeds);
    fs::create_directories(Scratch() / "tables");
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t choice = data[0] % AllTables::size;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t index = 0;
    AllTables::ForEach([&]<class T>() {
        if (index++ == choice) ReadOne<T>(bytes);
    });
    return 0;
}
