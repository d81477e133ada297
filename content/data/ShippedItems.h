#pragma once
#include <string>
#include <string_view>

#include "game/core/ListItemData.h"

namespace content {

// The shipped item lists, data/items/<file>, checked on the way in.
class ShippedItems {
public:
    // The list's text for the catalogue. One that cannot be read, parsed or
    // used gives one error line naming the file, the field and the problem,
    // and the text of an empty list, so the game still starts.
    static std::string Text(std::string_view file);
    // What is wrong with a parsed list, as "field: problem"; empty if nothing.
    static std::string Problem(const game::ListItemData& list);
};

}  // namespace content
