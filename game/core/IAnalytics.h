#pragma once

namespace game {

// The analytics wrapper as the start routine sees it; without one, nothing
// is reported.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void InitAnalytics() = 0;
};

}  // namespace game
