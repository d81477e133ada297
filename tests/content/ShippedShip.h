#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/ship/ShipData.h"

// The ship the game ships, loaded once for every test that reads it; a ship
// that fails to load fails the test that asked, with the loader's reason.
inline const content::ShipData& Ship() {
    static const content::ShipData ship = [] {
        std::string problem;
        auto loaded = content::ShipData::Load(&problem);
        EXPECT_TRUE(loaded) << problem;
        return loaded.value_or(content::ShipData{});
    }();
    return ship;
}
