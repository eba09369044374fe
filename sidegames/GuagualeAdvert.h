#pragma once
// GuagualeAdvert: the scratch-card pages' rewarded video: the grant runs only on success, and only while the page
// that asked is still open, so a late answer after it closed grants nothing. A failure grants nothing.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <functional>
#include <string>

void ViewGuagualeVideo(PageBase& page, const std::string& placement, std::function<void()> onSuccess);
