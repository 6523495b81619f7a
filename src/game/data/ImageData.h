#pragma once
#include <string>

#include "game/data/Table.h"

namespace tarnwick {

struct ImageDataRow {
    int ID = 0;
    std::string Image;
};

// Image keys to sprite addresses.
class ImageData : public Table<ImageDataRow, &ImageDataRow::ID> {
  public:
    static constexpr const char* Address = "ImageData";
};

}  // namespace tarnwick
