#pragma once
#include <nlohmann/json.hpp>

#include "game/combat/Hero.h"

namespace tarnwick {

// The web-request check's record on the wire: {"Id": int, "Name": text}. An answer must carry Id.
inline void to_json(nlohmann::json& j, const Hero& h) {
    j = nlohmann::json{{"Id", h.Id()}, {"Name", h.Name()}};
}
inline void from_json(const nlohmann::json& j, Hero& h) {
    Hero read(j.at("Id").get<int>());
    if (auto name = j.find("Name"); name != j.end() && name->is_string()) read.SetName(name->get<std::string>());
    h = std::move(read);
}

}  // namespace tarnwick
