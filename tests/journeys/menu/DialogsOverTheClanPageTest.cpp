// Every dialog that the own clan's page opens keeps its close button off the page's buttons behind it, and off the
// buttons of a dialog that it opens over, as those over the main panel do.
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace WhatStandsBehind;

/// A dialog of the clan's page: the tabs of the page that it stands over, and the taps on the page, and in any dialog
/// between, that open it.
struct ClanDialog {
    const char* Name;
    std::vector<const char*> Taps;
    const char* Dialog;
    std::vector<const char*> PageTabs = {"MembersTabBtn"};
    /// The chat opens over the page too, without a tap of its own there: the top bar hides its button on the clan
    /// screen. These are the taps inside it.
    std::optional<std::vector<const char*>> ChatTaps = std::nullopt;
};

void PrintTo(const ClanDialog& dialog, std::ostream* out) {
    *out << dialog.Name;
}

const std::vector<ClanDialog> ClanDialogs{
    {"Sign", {"SignBtn"}, "ClanSignDialog"},
    {"LevelUp", {"LvUpBtn"}, "ClanLvUpDialog"},
    {"Gifts", {"GiftBtn"}, "ClanGiftDialog"},
    {"Packs", {"GiftBtn", "PackListBtn"}, "ClanPackListPanel"},
    {"Shop", {"ShopBtn"}, "ClanShopDialog"},
    {"ExchangeToken", {"ExchangeTokenBtn", "More", "More"}, "ExchangeClanTokenDialog"},
    {"ExchangePrestige", {"ExchangePrestigeBtn"}, "ExchangeClanPrestigeDialog"},
    {"TokenRules", {"TokenRulesBtn"}, "ClanTokenRulesDialog"},
    {"Members", {"MembersCard"}, "GuildInfoPanel"},
    {"Invite", {"InviteBtn"}, "InviteDialog"},
    {"Edit", {"EditBtn"}, "EditGuildInfoPanel"},
    {"Activity", {"ActiveHelp"}, "RulesPanel"},
    {"Chat", {}, "ChatDialog", {"MembersTabBtn"}, {{}}},
    // Over the page's talk, with its clan's information and its boss's countdown.
    {"ChatOverTheTalk", {}, "ChatDialog", {"ChatTabBtn"}, {{}}},
    {"ChatsRequestsOverTheRequests", {}, "ChatDialog", {"ChatTabBtn", "RequestTabBtn"}, {{"RequestsTab"}}},
    {"ChatsClanLines", {}, "ChatDialog", {"ChatTabBtn"}, {{"ClanTab"}}},
    {"AskForParts", {"AskForPartsBtn"}, "RequestDonationsPanel", {"ChatTabBtn", "RequestTabBtn"}},
};

/// Founds a clan from the clan screen, and stands on its own page.
void FoundAClan(GameRig& rig) {
    MenuMgr::Ins->ChangeToGuild();
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
    rig.Tap("CreateTabBtn");
    rig.Tap("CreateGuildBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.TypeInto("GuildNameInput", "Pequod");
    rig.Tap("CreateBtn");
    rig.RunUntil([] { return !Scenes::Find("EditGuildInfoPanel"); }, 5);
}

class ClanPageDialogs : public testing::TestWithParam<std::tuple<ScreenShape, ClanDialog>> {};

TEST_P(ClanPageDialogs, CloseClearOfThePagesButtons) {
    const auto& [shape, dialog] = GetParam();
    GameRig rig({.Size = shape.Size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(5000); });
    rig.RunUntil([] {
        MenuMgr::Ins->DialogPanel->DestroyChildren();
        return MenuMgr::Ins->IsChainOver();
    });
    FoundAClan(rig);
    for (const char* tab : dialog.PageTabs) {
        rig.Tap(tab);
        rig.RunFor(1);
    }
    for (const char* tap : dialog.Taps) {
        rig.Tap(tap);
        rig.RunFor(0.6F);
    }
    if (dialog.ChatTaps) {
        MenuMgr::Ins->ShowChat();
        rig.WaitFor("ChatDialog/Bg");
        for (const char* tap : *dialog.ChatTaps) {
            rig.RunFor(0.6F);
            rig.Tap(std::string("ChatDialog/") + tap);
        }
    }
    ExpectClear(rig, dialog.Dialog);
    rig.Shoot(fmt::format("menu/over_clan_page_{}_{}", dialog.Name, shape.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ClanPageDialogs,
                         testing::Combine(ScreenShapes::Every, testing::ValuesIn(ClanDialogs)), [](const auto& info) {
                             return fmt::format("{}_{}", std::get<1>(info.param).Name, std::get<0>(info.param).Name);
                         });

} // namespace
