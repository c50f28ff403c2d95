/*
 * Looks the result up in a table of text keys and shows the match as a tip on the current menu;
 * without a menu or a matching entry, nothing is shown.
 */
#include "ui/widgets/FriendTips.h"

#include "ui/common/MenuServices.h"

#include <map>
#include <string_view>

namespace FriendTips {

void Show(Msg::MakeFriendA::Rlt result) {
    static const std::map<Msg::MakeFriendA::Rlt, std::string_view> tips{
        {Msg::MakeFriendA::Success, "[[make_friends_tips]]"},
        {Msg::MakeFriendA::Err_Repeated, "[[make_friends_repeated_tips]]"},
        {Msg::MakeFriendA::Err_TaFriendsFull, "[[ta_friends_full_tips]]"},
        {Msg::MakeFriendA::Err_FriendsFull, "[[friends_full_tips]]"},
    };
    MenuServices* menu = MenuServices::Current();
    if (menu && tips.contains(result)) {
        menu->ShowTips(tips.at(result));
    }
}

} // namespace FriendTips
