/*
 * Each enable schedules a delayed call that activates the target, if set.
 */
#include "content/ui/RevealLater.h"

namespace content::ui {

void RevealLater::OnEnable() {
    Invoke("Reveal", delay, [this] {
        if (target) target->SetActive(true);
    });
}

}  // namespace content::ui
