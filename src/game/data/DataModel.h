#pragma once
#include "game/data/IDataModel.h"

namespace tarnwick {

class DataModel : public IDataModel {
public:
    bool Loaded() const override { return false; }
    bool LoadFailed() const override { return false; }
    const std::vector<std::string>& LoadErrors() const override { return errors_; }

protected:
    void OnInit() override;

private:
    std::vector<std::string> errors_;
};

}  // namespace tarnwick
