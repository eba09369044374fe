// Every visitor's figure against the page a tap on it opens, in the whole game: the page's portrait is one of the
// figure's own head pictures, or a picture of the same person, drawn in the main colours of the figure's head
// (skin, hair, hat) and, where the portrait shows the clothes, of its body. The colours are read from the
// pictures as the window draws them. The stock tipster's page shows a chart, no one.
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "floor/RoleArmatureInfo.h"
#include "sidegames/PageBraxil.h"
#include "sidegames/PageComplaint.h"
#include "sidegames/PageInvestor.h"
#include "sidegames/PageNPCTuchao.h"
#include "sidegames/PageZhubo.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCurrent = 4; // every kind comes here
constexpr std::uint32_t kOutline = 0x4a2c1a;
constexpr double kMainShare = 0.12;   // of a head's or body's own pixels
constexpr double kShownShare = 0.004; // of the portrait's

// The share of a picture's opaque pixels each colour covers.
std::map<std::uint32_t, double> Colours(const std::string& sprite) {
    static std::map<std::string, std::map<std::uint32_t, double>> read;
    if (auto found = read.find(sprite); found != read.end()) return found->second;
    std::map<std::uint32_t, double> shares;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GameSession::ResourcesRoot() / "art")) {
        if (entry.path().filename() != sprite + ".svg") continue;
        SDL_Surface* loaded = IMG_Load(entry.path().c_str());
        SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!picture) break;
        double opaque = 0;
        for (int y = 0; y < picture->h; ++y) {
            const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
            for (int x = 0; x < picture->w; ++x) {
                const Uint8* p = row + 4 * x;
                if (p[3] < 255) continue;
                shares[(p[0] << 16) | (p[1] << 8) | p[2]] += 1;
                opaque += 1;
            }
        }
        SDL_FreeSurface(picture);
        for (auto& [colour, share] : shares)
            share /= opaque;
        break;
    }
    return read[sprite] = shares;
}

// What of the figure's part (head or body) the portrait does not show: its main colours missing there.
std::string Unshown(const std::string& part, const std::string& portrait) {
    const auto shown = Colours(portrait);
    const auto own = Colours(part);
    if (shown.empty() || own.empty()) return " no picture of " + (own.empty() ? part : portrait);
    std::string missing;
    for (const auto& [colour, share] : own) {
        if (colour == kOutline || share < kMainShare) continue;
        const auto there = shown.find(colour);
        if (there == shown.end() || there->second < kShownShare)
            missing += fmt::format(" {} #{:06x} ({:.0f}%)", part, colour, share * 100);
    }
    return missing;
}

// Empty when the portrait is the figure's: one of its head pictures, or in its colours (and its clothes', when the
// portrait shows them); otherwise what differs.
std::string Mismatch(const engine::Armature& figure, const std::string& portrait, bool clothes) {
    if (portrait.empty()) return "no portrait";
    for (const char* look : {"head_normal", "head_angry"})
        if (figure.DisplaySprite(look) == portrait) return {};
    std::string missing = Unshown(figure.SlotSprite("head"), portrait);
    if (clothes) missing += Unshown(figure.SlotSprite("body"), portrait);
    return missing;
}

// The first image named `name` at or under `at`, depth first.
const engine::Image* ImageNamed(const engine::Transform& at, std::string_view name) {
    if (at.GetGameObject().Name() == name) return at.GetGameObject().GetComponent<engine::Image>();
    for (std::size_t child = 0; child < at.ChildCount(); ++child)
        if (const engine::Image* found = ImageNamed(at.GetChild(child), name)) return found;
    return nullptr;
}

const engine::Armature& FigureOf(NPC& npc) {
    return npc.roleInfo()->armature->GetArmature();
}

std::string SpriteOf(const engine::Image* image) {
    return image ? image->SpriteName() : std::string();
}

class VisitorFaces : public testing::Test {
protected:
    VisitorFaces() : game(Options()) {
        game.PlayToMainScene(3000);
        npcs = NpcManager::Instance();
    }

    static GameSession::Options Options() {
        GameSession::Options options;
        options.Stored("KELMAR2_guideStep", 11).Stored("KELMAR2_curFactoryID_0", kCurrent);
        options.Stored("KELMAR2_dailyCanStockNum", 9).Stored("KELMAR2_dailyTousuNum", 0);
        options.Stored("KELMAR2_isReceiveDailyLoginReward", 1); // no sign-in page over the floor
        for (int fid = 2; fid <= kCurrent; ++fid)
            options.Stored("KELMAR2_FactoryData_isUnlock_" + std::to_string(fid) + "_0", 1);
        return options;
    }

    // Plays until `shown` gives a visitor, at most two minutes.
    NPC* Await(const std::function<NPC*()>& shown) {
        for (int frame = 0; frame < 1200; ++frame) {
            if (NPC* npc = shown()) return npc;
            game.Play(0.1);
        }
        return nullptr;
    }

    // A player's tap on the figure, where it shows (a point of it not under something else); the page it
    // opened, once its opening has run.
    template <class Page> Page* Tap(NPC& npc) {
        engine::World& world = game.GetWorld();
        const engine::EventSystem* events = world.FindSystem<engine::EventSystem>();
        const auto box = engine::DrawnBounds(engine::DrawList::Build(world), npc.roleInfo()->armature->GetGameObject());
        if (!events || !box) return nullptr;
        for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f) {
            for (float fx : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f}) {
                const engine::Vector2 at{box->x + box->width * fx, box->y + box->height * fy};
                const engine::GameObject* hit = events->Raycast(at);
                if (!hit || !hit->GetTransform().IsChildOf(npc.GetTransform())) continue;
                testing_support::TapAt(world, at, [this] { game.Play(0.1); });
                game.Play(0.5);
                Page* page = world.FindObjectOfType<Page>();
                return page && !page->IsClose ? page : nullptr;
            }
        }
        return nullptr;
    }

    template <class Page> Page* Show(std::string_view name, PageArgs args = {}) {
        auto* page = dynamic_cast<Page*>(PageManager::Instance()->ShowPage_noPool(name, std::move(args)));
        game.Play(0.5);
        return page;
    }

    GameSession game;
    NpcManager* npcs = nullptr;
};

TEST_F(VisitorFaces, EveryVisitorAndEveryRivalWearsTheFaceOfThePageItOpens) {
    ASSERT_NE(npcs, nullptr);
    ASSERT_FALSE(PageManager::Instance()->IsHavePageActive()) << testing::PrintToString(PageRequestNames());
    struct Row {
        std::string visitor;
        std::string mismatch;
    };
    std::vector<Row> rows;

    // The rival of this floor, tapped; then every rival of the ladder in the figure its floor would show.
    npcs->ShowRankNpc();
    NPC* rival = npcs->npc_rank.Get();
    ASSERT_NE(rival, nullptr);
    game.Play(0.5);
    const auto* taunt = Tap<PageNPCTuchao>(*rival);
    ASSERT_NE(taunt, nullptr) << "the rival's tap opens the taunt page";
    rows.push_back({"the rival of this floor", Mismatch(FigureOf(*rival), SpriteOf(taunt->img_npc_photo.Get()), true)});
    for (int id = 1; id <= 20; ++id) {
        ForgetPageRequests();
        rival->PlayAnimation(std::to_string(NpcManager::FixRankNpcID(id)));
        game.Play(0.5);
        taunt = Show<PageNPCTuchao>(PageConfig::PageNPCTuchao, {id});
        ASSERT_NE(taunt, nullptr);
        rows.push_back(
            {"rival " + std::to_string(id), Mismatch(FigureOf(*rival), SpriteOf(taunt->img_npc_photo.Get()), true)});
    }
    ForgetPageRequests();
    npcs->HandleRankClick();

    // Each body an investor may wear.
    for (const std::string& body : std::vector(npcs->touziNpcDBDataList)) {
        npcs->timeSpan_touzi = 0.1f;
        NPC* investor = Await([this] { return npcs->touziNpcList.empty() ? nullptr : npcs->touziNpcList[0].Get(); });
        ASSERT_NE(investor, nullptr);
        ASSERT_TRUE(investor->UpdateBody(body));
        game.Play(0.2);
        const auto* page = Tap<PageInvestor>(*investor);
        ASSERT_NE(page, nullptr) << body;
        rows.push_back(
            {"investor " + body, Mismatch(FigureOf(*investor), SpriteOf(page->img_illustration.Get()), false)});
        ForgetPageRequests();
        for (const auto& other : std::vector(npcs->touziNpcList))
            npcs->HandleTouziCick(*other);
    }

    // Each complainer's template.
    for (const std::string& look : std::vector(npcs->template_npc_tousu_list)) {
        npcs->template_npc_tousu_list = {look};
        npcs->timeSpan_tousu = 0.1f;
        NPC* complainer = Await([this] { return npcs->npc_tousu.Get(); });
        ASSERT_NE(complainer, nullptr);
        const auto* page = Tap<PageComplaint>(*complainer);
        ASSERT_NE(page, nullptr) << look;
        rows.push_back({"complainer " + look, Mismatch(FigureOf(*complainer), SpriteOf(page->img_pic.Get()), false)});
        ForgetPageRequests();
        npcs->HandleTousuClick();
    }

    // The live-stream host (the slot's coin toss sends the tipster off until the host comes).
    NPC* host = Await([this]() -> NPC* {
        if (npcs->npc_stock && npcs->npc_stock->npcType == EmNPCType::zhibo) return npcs->npc_stock.Get();
        if (npcs->npc_stock) npcs->HandleStockCick();
        npcs->timeSpan_stock = 0.1f;
        return nullptr;
    });
    ASSERT_NE(host, nullptr);
    const engine::Armature& hostFigure = FigureOf(*host);
    const auto* stream = Tap<PageZhubo>(*host);
    ASSERT_NE(stream, nullptr);
    rows.push_back(
        {"live-stream host", Mismatch(hostFigure, SpriteOf(ImageNamed(stream->GetTransform(), "host")), true)});
    ForgetPageRequests();

    // The VIP, whose page the shop's call opens.
    NPC* vip = npcs->GetNPC(EmNPCType::braxil);
    ASSERT_NE(vip, nullptr);
    const auto* vipPage = Show<PageBraxil>(PageConfig::PageBraxil);
    ASSERT_NE(vipPage, nullptr);
    rows.push_back({"VIP", Mismatch(FigureOf(*vip), SpriteOf(vipPage->img_illustration.Get()), false)});

    for (const Row& row : rows)
        EXPECT_EQ(row.mismatch, "") << row.visitor;
}

} // namespace
