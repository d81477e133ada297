/*
 * Reads an item list, checks it and passes on its original text. Reading, parsing and checking all
 * report through one problem string, and the text is returned only if that stays empty.
 */
#include "content/data/ShippedItems.h"

#include "content/data/FieldCheck.h"
#include "engine/core/Debug.h"
#include "engine/services/Json.h"
#include "game/core/DataFolder.h"

namespace content {
namespace {

// Both limits are inclusive: 1000 ads pass, 1001 turn the whole list down.
constexpr double MAX_PRICE = 1'000'000'000;
constexpr double MAX_ADS = 1000;

}  // namespace

std::string ShippedItems::Text(std::string_view file) {
    const std::string path = "items/" + std::string(file);
    std::string problem;
    auto text = game::DataFolder::ReadText(path, &problem);
    // The parsed list serves the check alone and is then dropped; the caller gets the text and
    // parses it itself.
    if (text)
        if (const auto list = engine::ReadJson<game::ListItemData>(*text, &problem)) problem = Problem(*list);
    if (text && problem.empty()) return std::move(*text);
    engine::Debug::LogError("%s/%s: %s; the list is left empty", game::DataFolder::Path().c_str(), path.c_str(),
                            problem.c_str());
    return "{}";
}

std::string ShippedItems::Problem(const game::ListItemData& list) {
    FieldCheck check;
    for (size_t i = 0; i < list.data.size() && check.Ok(); ++i) {
        const game::ItemData& item = *list.data[i];
        const std::string field = FieldCheck::Element("data", i);
        // Its icon and the saved bonus item go by the name.
        if (item.name.empty()) check.Fail(FieldCheck::Member(field, "name"), "an item needs a name");
        // A price of -5 on the third item reads "data[2].price: -5 is not within 0 to 1000000000".
        check.Within(FieldCheck::Member(field, "price"), item.price, 0, MAX_PRICE);
        check.Within(FieldCheck::Member(field, "numAds"), item.numAds, 0, MAX_ADS);
        check.Within(FieldCheck::Member(field, "numAdsWatched"), item.numAdsWatched, 0, MAX_ADS);
    }
    return check.Problem();
}

}  // namespace content
