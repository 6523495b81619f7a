#pragma once
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Integers by key, kept as a JSON object in one file of the data folder ("prefs.json" by default).
class KeyValueStore {
  public:
    static KeyValueStore& Instance();

    explicit KeyValueStore(std::filesystem::path file);

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes at once; SetInt also saves, so callers rarely need this.
    bool Save() const;
    // Re-reads the file (tests, and after the data folder changed).
    void Reload();
    const std::filesystem::path& File() const { return file_; }
    void SetFile(std::filesystem::path file);

  private:
    std::filesystem::path file_;
    std::map<std::string, int> values_;
};

}  // namespace engine
