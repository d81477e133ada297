#pragma once
#include <functional>
#include <string_view>

namespace game {

// A user-consent form service: each request completes later, on the main
// thread, with an error text (empty when all went well).
class IConsentForm {
public:
    using Done = std::function<void(std::string_view error)>;

    virtual ~IConsentForm() = default;
    virtual void RequestConsentInfoUpdate(Done done) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
};

}  // namespace game
