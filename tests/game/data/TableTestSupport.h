/*
 * Gives table tests the path of the shipped content and a private, writable copy of its tables. A
 * test can damage or delete files in the copy, point the code under test at Root(), and have the
 * folder removed when the object goes out of scope.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tarnwick::testing {

inline std::filesystem::path ShippedContent() {
    return TARNWICK_SOURCE_CONTENT;
}
inline std::filesystem::path ShippedTable(const std::string& name) {
    return ShippedContent() / "tables" / (name + ".json");
}

// A content folder of this test's own, removed afterwards; starts as a copy of the shipped tables.
class ScratchContent {
  public:
    ScratchContent() {
        // Valid only while a test is running, since the folder is named after the current test.
        // Parameterised names contain slashes, which would otherwise nest folders: "A/B" becomes
        // "A_B".
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        root_ = std::filesystem::temp_directory_path() / ("tarnwick-tables-" + name);
        // Clears what an interrupted run left behind; copy_file fails when its target already
        // exists.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "tables");
        for (const auto& f : std::filesystem::directory_iterator(ShippedContent() / "tables"))
            std::filesystem::copy_file(f.path(), root_ / "tables" / f.path().filename());
    }
    ~ScratchContent() { std::filesystem::remove_all(root_); }
    // A copy would share the folder, and the first destructor to run would delete it for both.
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Table(const std::string& name) const { return root_ / "tables" / (name + ".json"); }
    void Write(const std::string& table, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the caller goes on.
        std::ofstream(Table(table), std::ios::binary | std::ios::trunc) << text;
    }
    void Remove(const std::string& table) const { std::filesystem::remove(Table(table)); }

  private:
    std::filesystem::path root_;
};

}  // namespace tarnwick::testing
