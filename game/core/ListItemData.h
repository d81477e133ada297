#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/services/Json.h"
#include "game/core/ItemData.h"

namespace game {

// One item kind's list. Items are shared, not copied: the merge hands the
// shipped record itself to the profile, and draws and look-ups find an
// item's list by identity.
struct ListItemData {
    std::vector<std::shared_ptr<ItemData>> data;
};

// Whether the list holds this very record.
inline bool Contains(const ListItemData& list, const std::shared_ptr<ItemData>& item) {
    return std::find(list.data.begin(), list.data.end(), item) != list.data.end();
}

inline void to_json(engine::OrderedJson& json, const ListItemData& list) {
    json["data"] = engine::OrderedJson::array();
    for (const auto& item : list.data) json["data"].push_back(*item);
}

inline void from_json(const engine::OrderedJson& json, ListItemData& list) {
    std::vector<ItemData> items;
    if (!engine::ReadMember(json, "data", items)) return;
    list.data.clear();
    for (ItemData& item : items) list.data.push_back(std::make_shared<ItemData>(std::move(item)));
}

}  // namespace game
