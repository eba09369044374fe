#pragma once
// ShowPage: a page request from anywhere in the game, passed to the scene's PageManager.
// - ShowPage queues as PageManager::ShowPage does; ShowPage_noPool opens at once as PageManager::ShowPage_noPool.
// - Without a page manager (a scene being built or torn down, a test world without pages) nothing opens and the
//   result is null.
// - ShowPage(Args) and ShowPage_noPool(Args) take a page's NamedPageArgs struct, which names the page.
#include "ui/pages/NamedPageArgs.h"

#include <string_view>

class PageBase;

PageBase* ShowPage(std::string_view pageName, PageArgs args = {});
PageBase* ShowPage_noPool(std::string_view pageName, PageArgs args = {});

template <NamedPageArgs A> PageBase* ShowPage(const A& args) {
    return ShowPage(A::Page, ToPageArgs(args));
}
template <NamedPageArgs A> PageBase* ShowPage_noPool(const A& args) {
    return ShowPage_noPool(A::Page, ToPageArgs(args));
}
