/*
 * Names seeded players from a fixed list by their index alone, so the same index gives the same
 * name every time.
 */
#include "server/world/SeededText.h"

#include <fmt/format.h>

namespace Server::SeededText {
namespace {

/// Short and long, plain and playful, with a few in letters and digits, as players pick them.
constexpr std::array Names = {
    "海上飘",     "夜航船",    "老王不在家", "墨鱼丸子", "阿飞",       "北冥有鱼", "咸鱼翻身号", "小葵",
    "浪里个浪",   "风帆少年",  "Kiki酱",     "胖海豹",   "铁血舰长",   "星河",     "橘子汽水",   "沧海一粟",
    "阿杰2016",   "默默",      "深海蓝鲸",   "小鱼干",   "听海",       "大炮开兮", "柒丶",       "炮台王",
    "舰队司令",   "薄荷糖",    "船长老李",   "暴走萝卜", "云淡风轻",   "鲨鱼辣椒", "无敌小旋风", "青柠",
    "航海家阿明", "zzz睡不醒", "一叶扁舟",   "秋刀鱼",   "胖虎",       "鱼丸粗面", "晚风",       "海盗小黑",
    "蓝色大海",   "猫猫船长",  "雷霆一击",   "冲鸭",     "南风知我意", "阿龙",     "泡泡",       "月下独酌",
    "不服来战",   "小海螺",    "老船长",     "打工人",   "甜甜圈",     "AK大叔",   "孤舟",       "满级萌新",
    "西瓜汁",     "千帆过尽",  "水手小陈",   "靠岸",
};

} // namespace

std::string NameOf(int index) {
    const std::string_view name = Names[index % Names.size()];
    // The list holds 60 names, so the indexes 0 to 59 are round 0 and stay bare. Index 60 takes
    // the first name again with a 2 behind it, and index 120 the same with a 3.
    const int round = index / DistinctNames();
    return round == 0 ? std::string(name) : fmt::format("{}{}", name, round + 1);
}

int DistinctNames() {
    return static_cast<int>(Names.size());
}

} // namespace Server::SeededText
