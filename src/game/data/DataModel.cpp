#include "game/data/DataModel.h"

namespace tarnwick {

void DataModel::OnInit() {}

}  // namespace tarnwick
