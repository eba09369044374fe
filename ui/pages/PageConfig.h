/*
 * Expands one list of page names twice at compile time: first into a string constant for each
 * page, then into an array of those constants. The list is a macro that takes two other macros as
 * parameters and calls one of them for each entry, so the struct decides what an entry turns into
 * by the pair it passes. An entry added to the list therefore reaches both the constants and the
 * array, which keeps the list's order. The helper macros and the list are undefined after use, so
 * an including file is left with the struct alone.
 */
#pragma once
// PageConfig: the names of the game's pages. A page's name is also the name of its template under
// "Prefab/UI/Page/"; the template's page component says which class drives it.
// - Each name is written once, in KELMAR2_PAGE_LIST: PAGE(X) is the page "X" under the constant X,
//   NAMED_PAGE(X, "name") one whose constant differs from its name. The constants and All come from it.
#include <array>
#include <string_view>

// The list is one logical line: every line but the last must end in a backslash with nothing after
// it, and a line comment between entries would swallow the rest of the list. Entries carry no
// separator, since the macro passed in supplies it. Each constant must be a valid identifier and
// appear once, because a repeated one would declare the same member twice and fail to compile. Two
// NAMED_PAGE entries with different constants but the same string would compile, and the array
// would then hold that name twice. Code must compare the value, not the constant's spelling:
// PageBuyPower holds "BuyPowerPage".
#define KELMAR2_PAGE_LIST(PAGE, NAMED_PAGE)                                                                            \
    PAGE(PageRank)                                                                                                     \
    PAGE(PageRankReward)                                                                                               \
    PAGE(PageTask)                                                                                                     \
    PAGE(PageGetTitle)                                                                                                 \
    PAGE(PageDouble)                                                                                                   \
    PAGE(PageHandbook)                                                                                                 \
    PAGE(PageHotSale)                                                                                                  \
    PAGE(PageMainLine)                                                                                                 \
    PAGE(PagePerson)                                                                                                   \
    PAGE(PageSecretary)                                                                                                \
    PAGE(PageShop)                                                                                                     \
    PAGE(PageStock)                                                                                                    \
    PAGE(PageStockResult)                                                                                              \
    PAGE(PageTitle)                                                                                                    \
    PAGE(PageNoviceGiftBag)                                                                                            \
    PAGE(PageLoginReward)                                                                                              \
    PAGE(PageHappyUp)                                                                                                  \
    PAGE(PageOfflineProfit)                                                                                            \
    PAGE(PageInvestor)                                                                                                 \
    PAGE(PageBraxil)                                                                                                   \
    PAGE(PageBraxilResult)                                                                                             \
    PAGE(PageNicknameChange)                                                                                           \
    PAGE(PageStockGetReward)                                                                                           \
    PAGE(PageHotSaleRemind)                                                                                            \
    PAGE(PageComplaint)                                                                                                \
    PAGE(PageHyped)                                                                                                    \
    PAGE(PageCoinNotEnough)                                                                                            \
    PAGE(PageGuagualeAsk)                                                                                              \
    PAGE(PageGuaguale)                                                                                                 \
    PAGE(PageGuagualeReward)                                                                                           \
    PAGE(PageRankBuyRemind)                                                                                            \
    PAGE(PageRankBuy)                                                                                                  \
    PAGE(PageManagerUI)                                                                                                \
    PAGE(PageManagerInfo)                                                                                              \
    PAGE(PageManagerStarUpgrade)                                                                                       \
    PAGE(PageManagerPaiqian)                                                                                           \
    PAGE(PagePaiqian)                                                                                                  \
    PAGE(PageManagerPaiqianResult)                                                                                     \
    NAMED_PAGE(PAGE_BATTLE_1, "PageBattle1")                                                                           \
    NAMED_PAGE(PAGE_BATTLE_2, "PageBattle2")                                                                           \
    NAMED_PAGE(PAGE_BATTLE_3, "PageBattle3")                                                                           \
    NAMED_PAGE(PAGE_BATTLE_4, "PageBattle4")                                                                           \
    NAMED_PAGE(PageBuyPower, "BuyPowerPage")                                                                           \
    PAGE(PageFactoryProfitUpTip)                                                                                       \
    PAGE(PageMap)                                                                                                      \
    PAGE(PageNewFactoryContent)                                                                                        \
    PAGE(PageFactoryPass)                                                                                              \
    PAGE(PageNPCTuchao)                                                                                                \
    PAGE(PageEmergencyGonguan)                                                                                         \
    PAGE(PageNewFunction)                                                                                              \
    PAGE(PageZhubo)                                                                                                    \
    PAGE(PageZhuboResult)                                                                                              \
    PAGE(PageAnnouncement)                                                                                             \
    PAGE(PageUniversalTip)                                                                                             \
    PAGE(PageGameOverTip)                                                                                              \
    PAGE(PageFiveStar)                                                                                                 \
    PAGE(PageCopyright)

// Has static members only, so no object of it is needed. Being constexpr, they are implicitly
// inline, which lets several source files include this header without a separate definition. The
// views point at string literals, which live as long as the program, so they can be copied and
// kept freely.
struct PageConfig {
// The # operator turns the identifier itself into the string, so PAGE(PageShop) becomes a
// string_view named PageShop with the value "PageShop". Renaming such an entry changes the
// constant and the page's name together; to keep the old name, the entry has to become a
// NAMED_PAGE. The semicolon belongs to the macro because the list puts nothing between its
// entries.
#define KELMAR2_PAGE_CONSTANT(constant) static constexpr std::string_view constant = #constant;
// Here the second argument is used as written, so it must be a quoted literal:
// NAMED_PAGE(PAGE_BATTLE_1, "PageBattle1") gives PAGE_BATTLE_1 the value "PageBattle1". The
// constant can be renamed without changing the page's name.
#define KELMAR2_NAMED_PAGE_CONSTANT(constant, name) static constexpr std::string_view constant = name;
    // The constants have to be expanded before All, because the initialiser of a static member
    // sees only the members declared above it. The second expansion writes each constant followed
    // by a comma; the comma left after the last one is allowed in a braced list. The array takes
    // its element type and size from the entries, so there is no count to adjust when a page is
    // added or removed.
    KELMAR2_PAGE_LIST(KELMAR2_PAGE_CONSTANT, KELMAR2_NAMED_PAGE_CONSTANT)
#undef KELMAR2_PAGE_CONSTANT
#undef KELMAR2_NAMED_PAGE_CONSTANT

#define KELMAR2_PAGE_ENTRY(constant) constant,
#define KELMAR2_NAMED_PAGE_ENTRY(constant, name) constant,
    static constexpr std::array All{KELMAR2_PAGE_LIST(KELMAR2_PAGE_ENTRY, KELMAR2_NAMED_PAGE_ENTRY)};
#undef KELMAR2_PAGE_ENTRY
#undef KELMAR2_NAMED_PAGE_ENTRY
};

#undef KELMAR2_PAGE_LIST
