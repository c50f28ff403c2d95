/*
 * Checks what messages that the server sends unasked do to the client's data, which signals they
 * raise and which requests follow. Each test hands rows to MergeTest's Check, which rebuilds the
 * same starting data before every row, so rows don't build on one another. Screens are the
 * exception: once OpenScreens has run, they stay open for the remaining rows of that test. The
 * effects name only what changed, and an entry that starts with an exclamation mark is a signal.
 */
#include "config/CfgMgr.h"
#include "tests/net/support/MergeTest.h"

namespace {

using Pushes = MergeTest;

// Leaves the call null, which makes Check push the message instead of running a request and
// answering it. The arguments come in another order than the fields of MergeCase, where the
// requests stand before the message.
MergeCase Push(std::string message, std::string effects, std::string requests = "") {
    return {nullptr, std::move(requests), std::move(message), std::move(effects)};
}

TEST_F(Pushes, ChatMailAndFriends) {
    // The player has id 1, so chat from sender 1 is stored but not marked as new. The new friend 3
    // also leaves the list of applicants, which starts out holding 3, while a state change for the
    // unknown friend 9 does nothing.
    Check({
        Push("WorldChat id:1 senderID:2 msg:'hi'", "WorldChats=[1:hi]; HasNewWorldMessage=1"),
        Push("WorldChat id:1 senderID:1 msg:'hi'", "WorldChats=[1:hi]"),
        Push("FriendChat id:7 friendId:2 senderID:2", "MyFriends=[2:0/0/[7]]; NewFriendMessage=[2]"),
        Push("FriendChat id:7 friendId:2 senderID:1", "MyFriends=[2:0/0/[7]]"),
        Push("Friend id:3", "MyFriends=[2:0/0/[] 3:0/0/[-3]]; NewFriendMessage=[3]; ApplyMakeFriendsList=[]"),
        Push("ApplyMakeFriendPlayer id:3", "ApplyMakeFriendsList=[{id:3} {id:3}]"),
        Push("NotifyFriendStateChange friendId:2 state:1", "MyFriends=[2:1/0/[]]"),
        Push("NotifyFriendStateChange friendId:9 state:1", ""),
    });
    OpenScreens();
    // OpenScreens has set the open chat to friend 2, so the message that was marked as new above
    // no longer is. Chat from the unknown friend 9 is dropped without a signal.
    Check({
        Push("FriendChat id:7 friendId:2 senderID:2", "MyFriends=[2:0/0/[7]]; !OnFriendChat"),
        Push("FriendChat id:7 friendId:9 senderID:9", ""),
        Push("Mail id:3", "Mails=[1:00 2:01 3:00]; !Notice; !MailDot"),
        Push("FriendMail id:2 isRead:true", "FriendMails=[1:0 2:1]; !Notice; !MailDot"),
        Push("TeamBattleChat", "!OnTeamBattleChat"),
        Push("ClanBattleChat", "!OnClanBattleChat"),
    });
}

TEST_F(Pushes, Notices) {
    UseTable(Config::adventure(), "records{id:1 quest_type:26}");
    OpenScreens();
    const std::string shown = "; !Notice; !OnNotice";
    // The invitation 'N,name' has too few fields and is ignored as a whole, while job 77 and the
    // unowned ship 99 still raise the menu's notice but change no data. The wage of 50 comes from
    // wage_gold in MergeTest's clan table, and a fund of 5000000000 has to survive although it
    // doesn't fit into 32 bits.
    Check({
        Push("Notice msgType:NT_ClanInvite msg:'N,name,3'",
             "clanTag=N; clanName=name; clanIcon=3; clanJob=1; joinClanTimes=1; clanActiveTime=+86400s; "
             "ClanMatchRooms=[]; "
             "ClanChats=[]; NewGuidMessageNum=1; NewGuidMessageTypes=[1 0 0]; !OnNotice; !Rooms; !ChatTab",
             "SearchClanMatchRoomR | ClanChatRecordsR"),
        Push("Notice msgType:NT_ClanInvite msg:'N,name'", ""),
        Push("Notice msgType:NT_ChangeJob msg:'3'", "clanJob=3; members=[{id:1 clanJob:DeputyLeader} {id:2}]" + shown),
        Push("Notice msgType:NT_ChangeJob msg:'77'", "!Notice"),
        Push("Notice msgType:NT_ClanExpel", "clanTag=; MyClan=null; ClanChats=[]; !Badges; !ChatTab" + shown,
             "InvitedListR"),
        Push("Notice msgType:NT_BeDonated msg:'1,2'", "CannonPices=1; CurAdventure={id:1 progress:1}" + shown),
        Push("Notice msgType:NT_BeDonated msg:'99,2'", "!Notice"),
        Push("Notice msgType:NT_Wage msg:'2'", "canReceiveWage=50; wageTimes=2" + shown),
        Push("Notice msgType:NT_ClanLvUp msg:'2'", "clanLv=2" + shown),
        Push("Notice msgType:NT_ClanPack", "ClanPackList=[{packId:1} {}]" + shown),
        Push("Notice msgType:NT_FundChange msg:'5000000000'", "fund=5000000000; !OnNotice"),
        Push("Remind4KORVA msg:'m'", "Yiri4Remind={msg:'m'}; !OperatorPrompt"),
        Push("Forbid4KORVA msg:'m'", "Yiri4Forbid={msg:'m'}; !OperatorPrompt"),
        Push("Validation4KORVA cmd:'c'", "Yiri4Valid={cmd:'c'}; !Validation"),
        Push("MaintenanceSoon remainSecond:300", "IsMaintaining=1; SysMaintainTime=+300s; !BackToMenu"),
    });
    Check({Push("Notice msgType:NT_TokenChange msg:'5'", "!OnNotice")}, [] { GameData::MyPlayerInfo->clanTag = ""; });
}

TEST_F(Pushes, ClanChatCountsWhatIsUnseen) {
    // Message 5 already exists, so an accepted row replaces its text. The two long requests differ
    // in the last field alone: with 0 the request counts as unseen, with 3 it doesn't. Cut to two
    // fields it is dropped, and the old text stays.
    Check({
        Push("ClanChat id:5 msgType:CCT_Talk senderID:2 msg:'hi'",
             "ClanChats=[5:hi]; NewGuidMessageNum=1; NewGuidMessageTypes=[1 0 0]"),
        Push("ClanChat id:5 msgType:CCT_Request senderID:2 msg:'B,1,1,5,0'",
             "ClanChats=[5:B,1,1,5,0]; NewGuidMessageNum=1; NewGuidMessageTypes=[0 1 0]"),
        Push("ClanChat id:5 msgType:CCT_Request senderID:2 msg:'B,1,1,5,3'", "ClanChats=[5:B,1,1,5,3]"),
        Push("ClanChat id:5 msgType:CCT_Request senderID:2 msg:'B,1'", ""),
        Push("ClanChat id:5 msgType:CCT_BattleResult senderID:1 msg:'won'",
             "ClanChats=[5:won]; NewGuidMessageTypes=[0 0 1]"),
    });
    Check({Push("ClanChat id:6 senderID:2", "")}, [] { GameData::MyClan = nullptr; });
}

TEST_F(Pushes, ClanMembersAndRooms) {
    OpenScreens();
    const std::string entry = "; !Badges; !OnClanChat";
    const std::string unseen = "; ClanChats=[5:]; NewGuidMessageTypes=[1 0 0]" + entry;
    // In the job change ',,,2' the fourth field holds the new job; 'me,2' is too short for that
    // and is only stored as text. When player 1 leaves room 6 the room remains, but when player 2,
    // who is listed first, leaves, the whole room goes.
    Check({
        Push("ClanChat id:5 msgType:CCT_Join senderID:3", "MyClan={memberNum:3}; !Members" + unseen,
             "GetPlayer4ClanR playerId:3"),
        Push("ClanChat id:5 msgType:CCT_Expel senderID:2", "MyClan={memberNum:1}; members=[{id:1}]; !Members" + unseen),
        Push("ClanChat id:5 msgType:CCT_ChangeJob senderID:1 msg:',,,2'",
             "ClanChats=[5:,,,2]; clanJob=2; members=[{id:1 clanJob:Elders} {id:2}]; !Info" + entry),
        Push("ClanChat id:5 msgType:CCT_ChangeJob senderID:1 msg:'me,2'", "ClanChats=[5:me,2]" + entry),
        Push("NotifyClanMemberOnOff playerId:2 state:1", "members=[{id:1} {id:2 state:1}]; !Members"),
        Push("NotifyClanMemberOnOff playerId:9 state:1", ""),
        Push("NotifyEditClan name:'n' icon:2", "clanName=n; clanIcon=2; MyClan={name:'n' icon:2 memberNum:2}; !Info"),
        Push("NotifyApplyJoinClan applyPlayer{id:4}", "ApplyJoinPlayers=[{id:4}]"),
        Push("InviteInfo clanTag:'U'", "InviteList=[{clanTag:'U'}]"),
        Push("ClanMatchRoom roomId:6 players{id:3} playersStatus:'2,x'", "ClanMatchRooms=[6:[{id:3}][3:2]]; !Badges"),
        Push("ClanMatchRoom roomId:6 players{id:3}", ""),
        Push("ClanMatchRoomPlayerIn roomId:6 player{id:3}",
             "ClanMatchRooms=[6:[{id:2} {id:1} {id:3}][2:1 1:2 3:1]]; !Room"),
        Push("ClanMatchRoomPlayerOut roomId:6 playerId:1", "ClanMatchRooms=[6:[{id:2}][2:1]]; !Room; !CurRoom"),
        Push("ClanMatchRoomPlayerOut roomId:6 playerId:2", "ClanMatchRooms=[]; !CloseReady; !Rooms; !Badges"),
        Push("ClanMatchRoomPlayerOut roomId:7 playerId:2", ""),
    });
}

} // namespace
