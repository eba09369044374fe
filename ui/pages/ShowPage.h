#pragma once
// ShowPage: a page request from anywhere in the game, passed to the scene's PageManager.
// - ShowPage queues as PageManager::ShowPage does; ShowPage_noPool opens at once as PageManager::ShowPage_noPool.
// - Without a page manager (a scene being built or torn down, a test world without pages) nothing opens and the
//   result is null.
#include "ui/pages/PageArgs.h"

#include <string_view>

class PageBase;

PageBase* ShowPage(std::string_view pageName, PageArgs args = {});
PageBase* ShowPage_noPool(std::string_view pageName, PageArgs args = {});
