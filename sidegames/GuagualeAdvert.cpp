/*
 * Asks UiLinks for a rewarded video on a page's behalf, and only logs a warning when ViewVideo is
 * not set.
 */
#include "sidegames/GuagualeAdvert.h"

#include "engine/platform/Log.h"
#include "ui/UiLinks.h"

void ViewGuagualeVideo(PageBase& page, const std::string& placement, std::function<void()> onSuccess) {
    if (!UiLinks::ViewVideo) {
        engine::Log::Warn("{}: no rewarded video in this build; \"{}\" grants nothing", page.PageName, placement);
        return;
    }
    // The answer may come after the page is destroyed, so the callback keeps a Ref it can test,
    // not the bare reference.
    const engine::Ref<PageBase> asker(&page);
    UiLinks::ViewVideo(
        [asker, onSuccess = std::move(onSuccess)] {
            if (asker && !asker->IsClose && onSuccess) onSuccess();
        },
        [] {}, placement);
}
