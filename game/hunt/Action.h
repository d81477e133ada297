#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A click handler slot: none, or one or more handlers run in order. Owners
// replace it (=), add to it (+=) or clear it (= nullptr).
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <std::invocable F>
    Action(F handler) {
        *this += std::function<void()>(std::move(handler));
    }

    Action& operator+=(std::function<void()> handler) {
        if (handler) handlers.push_back(std::move(handler));
        return *this;
    }
    explicit operator bool() const { return !handlers.empty(); }
    size_t Count() const { return handlers.size(); }

    // Runs a copy, so a handler may change this slot while it runs.
    void operator()() const {
        const std::vector<std::function<void()>> run = handlers;
        for (const auto& handler : run) handler();
    }

private:
    std::vector<std::function<void()>> handlers;
};

}  // namespace game
