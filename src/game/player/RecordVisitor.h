#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// Walks the members of a save record by name, in file order. A record type offers a free function
// `void VisitFields(Record&, RecordVisitor&)` (found by argument lookup) naming each member once; the
// profile model's SaveData and LoadData then write and read it as a JSON object.
class RecordVisitor {
  public:
    virtual ~RecordVisitor() = default;
    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
};

}  // namespace tarnwick
