#pragma once

#include <array>
#include <string>
#include <string_view>

/// The words of the seeded world: its players' names, its clans and what they say. The players are Chinese, as the
/// game's players are, and name themselves as players do.
namespace Server::SeededText {

/// A name for each seeded player, none twice; past the end of the list they come round again with a number.
std::string NameOf(int index);

/// How many names the list holds before they come round.
int DistinctNames();

struct ClanSeed {
    std::string_view Name;
    std::string_view Description;
    int Condition; ///< 1 open, 2 by application, 3 by invitation only
    int Level;
    std::string_view Region;
};

/// Every join condition and levels 1 to 5.
constexpr std::array Clans = {
    ClanSeed{"远洋舰队", "每晚八点组队开黑，活跃的来", 1, 5, "CN"},
    ClanSeed{"琥珀之潮", "友善互助，每周公会战，禁止刷屏", 2, 4, "CN"},
    ClanSeed{"北境龙骨", "仅限邀请", 3, 3, "CN"},
    ClanSeed{"萌新避风港", "新人船长欢迎！有问题随便问", 1, 2, "CN"},
    ClanSeed{"珊瑚王冠", "多捐零件，一起变强", 2, 1, "CN"},
    ClanSeed{"雾灯", "佛系养老，开炮不含糊", 1, 3, "CN"},
    ClanSeed{"铁礁", "只收高段位", 3, 5, "CN"},
    ClanSeed{"海外华人船队", "不限船型，每天签到就行", 2, 2, "US"},
};

/// Lines of the world chat, the oldest first.
constexpr std::array WorldLines = {
    "有人一起打据点战吗？差一个", "早上好各位船长",           "小技巧：先升撞角再升炮，信我",
    "刚开出传说船长，运气爆棚",   "求个活跃的公会，每天在线", "今晚赛季结算吗？",
};

/// What members say in a clan's chat: a greeting of the leader, small talk in the order in which it was said, and
/// thanks for parts.
constexpr std::string_view LeaderGreeting = "欢迎新朋友，记得每天签到捐献";
constexpr std::array ClanTalk = {
    "今天的宝箱开了吗", "boss还剩多少血？", "刚升到黄金段了", "晚上打公会战的扣1", "1",
    "我去打一把据点",   "周末一起冲榜",     "冲冲冲",
};
constexpr std::string_view Thanks = "谢谢捐零件的兄弟";

} // namespace Server::SeededText
