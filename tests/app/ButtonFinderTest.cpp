/*
 * Makes a chain of changes to one world and after each compares the finder's answer with
 * GameObject::Find, which serves as the expected value. A single finder lives through the whole
 * chain, so whatever it keeps from one step is tested by the next. The steps share the object
 * pointers and rely on earlier ones having set them, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ButtonFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::GameObject;

// The kept lists answer as GameObject::Find would after every kind of change
// a scene makes between two taps.
TEST(ButtonFinder, AnswersAsFindDoesThroughChangesToTheWorld) {
    engine::World world;
    app::ButtonFinder finder;
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    GameObject* holder = nullptr;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"an empty world", [] {}},
        {"a button made hidden", [&] { (first = GameObject::Create("ButtonOk"))->SetActive(false); }},
        {"the button shown", [&] { first->SetActive(true); }},
        {"a second one, later in the world", [&] { second = GameObject::Create("ButtonOk"); }},
        {"the first hidden", [&] { first->SetActive(false); }},
        {"the second destroyed", [&] { engine::Destroy(second); }},
        {"a frame later", [&] { world.Step(1.0f / 60.0f); }},
        {"the first shown again", [&] { first->SetActive(true); }},
        {"one under a hidden holder", [&] {
             (holder = GameObject::Create("Holder"))->SetActive(false);
             // Active itself, but hidden through its parent.
             GameObject::Create("ButtonStart", holder->transform());
         }},
        {"the holder shown", [&] { holder->SetActive(true); }},
        {"the first renamed", [&] { first->name = "ButtonGone"; }},
        {"everything destroyed", [&] {
             // Destroying the holder takes its child ButtonStart along.
             engine::Destroy(first);
             engine::Destroy(holder);
             world.Step(1.0f / 60.0f);
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        // ButtonStart is asked for long before it exists, so an early miss must not stick.
        for (const char* name : {"ButtonOk", "ButtonStart"})
            EXPECT_EQ(finder.Find(name), GameObject::Find(name)) << what << ": " << name;
    }
}

}  // namespace
