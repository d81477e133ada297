#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A click handler slot: none, or one or more handlers run in order. Owners
// replace it (=, Set), add to it (+=) or clear it (= nullptr, Clear). The
// first handler has a place of its own, so a button given one small handler
// each time it shows allocates nothing.
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}
    template <std::invocable F>
    Action(F handler) {
        *this += std::function<void()>(std::move(handler));
    }

    Action& operator+=(std::function<void()> handler) {
        if (!handler) return *this;
        if (first)
            more.push_back(std::move(handler));
        else
            first = std::move(handler);
        return *this;
    }
    template <std::invocable F>
    void Set(F handler) {
        Clear();
        first = std::move(handler);
    }
    void Clear() {
        first = nullptr;
        more.clear();
    }
    explicit operator bool() const { return static_cast<bool>(first); }
    size_t Count() const { return first ? 1 + more.size() : 0; }

    // Runs copies, so a handler may change this slot while it runs.
    void operator()() const {
        if (!first) return;
        const std::function<void()> runFirst = first;
        const std::vector<std::function<void()>> runMore = more;
        runFirst();
        for (const auto& handler : runMore) handler();
    }

private:
    std::function<void()> first;
    std::vector<std::function<void()>> more;
};

}  // namespace game
