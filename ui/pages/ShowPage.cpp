/*
 * Looks up the current page manager at each request and hands the page name and arguments on to
 * it, moving the arguments; without a manager they are dropped.
 */
#include "ui/pages/ShowPage.h"

#include "ui/pages/PageManager.h"

PageBase* ShowPage(std::string_view pageName, PageArgs args) {
    PageManager* pages = PageManager::Instance();
    return pages ? pages->ShowPage(pageName, std::move(args)) : nullptr;
}

PageBase* ShowPage_noPool(std::string_view pageName, PageArgs args) {
    PageManager* pages = PageManager::Instance();
    return pages ? pages->ShowPage_noPool(pageName, std::move(args)) : nullptr;
}
