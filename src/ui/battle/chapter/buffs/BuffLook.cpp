/*
 * Fills in a buff's picture and text, with the effect multiplied by the stacks: three stacks of a
 * buff whose `param` is 5 read as 15.
 */
#include "ui/battle/chapter/buffs/BuffLook.h"

#include "config/CfgMgr.h"
#include "engine/ui/Image.h"
#include "ui/common/language/LanguageLabel.h"

#include <fmt/format.h>

void ShowBuff(int id, int stacks, Image& icon, LanguageLabel& description) {
    const int amount = stacks * CfgMgr::GetRecordById<Config::pve_buff>(id)->param();
    icon.SetSprite(Sprite::Find(fmt::format("buffs/buff{}", id)));
    description.Show(fmt::format("[[pve_buff_des{}]]", id), {std::to_string(amount)});
}
