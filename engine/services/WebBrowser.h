#pragma once
#include <functional>
#include <string>
#include <utility>

namespace engine {

// Opens a web address in the system's browser. Until the application sets
// an opener (a windowed run sets the desktop's), nothing is started and the
// address goes to one debug line, as it does when the opener fails.
class WebBrowser {
public:
    using Opener = std::function<bool(const std::string& url)>;

    static void Open(const std::string& url);
    static void SetOpener(Opener value) { opener = std::move(value); }
    // The desktop's standard opener, xdg-open, given the address as its one argument.
    static bool OpenWithDesktop(const std::string& url);

private:
    static inline Opener opener;
};

}  // namespace engine
