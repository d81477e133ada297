/*
 * Builds an engine world and steps it once without crashing.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, Builds) {
    engine::World world;
    world.Step(1.0f / 60.0f);
}
