#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers run in the order they were added (a button's onClick,
// a toggle's onValueChanged).
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) { handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers.clear(); }
    size_t ListenerCount() const { return handlers.size(); }

    void Invoke(Args... args) {
        // A handler may add or clear handlers; this call runs the list as it was.
        const auto running = handlers;
        for (const auto& h : running) h(args...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace engine
