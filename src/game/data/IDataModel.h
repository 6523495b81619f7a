#pragma once
#include <string>
#include <vector>

#include "kit/Architecture.h"

namespace tarnwick {

class IDataModel : public kit::IModel {
public:
    // True once every table has loaded (DataAlready has been sent).
    virtual bool Loaded() const = 0;
    // True when a table could not be loaded; the game cannot start a run then.
    virtual bool LoadFailed() const = 0;
    virtual const std::vector<std::string>& LoadErrors() const = 0;
};

}  // namespace tarnwick
