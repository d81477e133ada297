/*
 * Passes an address to the opener that was set, and logs it when there is none or it returns
 * false.
 */
#include "engine/services/WebBrowser.h"

#include "engine/core/Debug.h"
#include "engine/services/ProcessLauncher.h"

namespace engine {

void WebBrowser::Open(const std::string& url) {
    if (opener && opener(url)) return;
    Debug::Log("web link %s: no browser to open it", url.c_str());
}

bool WebBrowser::OpenWithDesktop(const std::string& url) { return ProcessLauncher::Launch("xdg-open", {url}); }

}  // namespace engine
