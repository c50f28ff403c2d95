/*
 * Defines the records that SDK answers are parsed into. Most answers derive from CallbackRet,
 * whose fields come first in the list, while the records nested in them derive from Record
 * directly. A key that is absent leaves the member at the default given here, but one value of the
 * wrong kind makes ParseJson return the whole record in its default state. A member's type
 * therefore decides which JSON is accepted, and its name decides which key it answers to.
 */
#pragma once

#include "platform/nerio/Codes.h"
#include "platform/nerio/Record.h"

// What the platform SDK answers with. The fields are spelt as its JSON keys are.
namespace Nerio {

/// What every result begins with.
struct CallbackRet : Record {
    // Starts as a failure, so an answer that lacks the flag, or that could not be parsed, is not
    // taken for a success.
    int flag = eFlag::eFlag_Error;
    std::string desc;
    int platform = 0; ///< An `ePlatform`.

    NERIO_RECORD(CallbackRet, Record, flag, desc, platform)
};

// The value is masked in the diagnostic form only; expiration is 64 bits wide and takes integers
// beyond the 32-bit range.
struct TokenRet : Record {
    int type = 0; ///< An `eTokenType`.
    Secret value;
    std::int64_t expiration = 0;

    NERIO_RECORD(TokenRet, Record, type, value, expiration)
};

// One login can carry several tokens, told apart by their type, and the getters search this list
// afresh on each call. After a failed parse the list is empty, so they give an empty text or 0.
struct LoginRet : CallbackRet {
    /// Of the first token of that type; empty, or 0, if there is none.
    std::string GetTokenByType(int type) const;
    std::int64_t GetTokenExpireByType(int type) const;

    /// The token that the account's platform logs in with.
    std::string GetAccessToken() const;

    std::string open_id;
    std::string user_id;
    std::string pf; ///< The payment service's tag of the platform.
    Secret pf_key;
    std::vector<TokenRet> token;
    std::string selvan_ext;

    NERIO_RECORD(LoginRet, CallbackRet, open_id, user_id, pf, pf_key, token, selvan_ext)
};

// Keys are not checked for duplicates: a list of pairs keeps its repeated entries, in their order.
struct KVPair : Record {
    std::string key;
    std::string value;

    NERIO_RECORD(KVPair, Record, key, value)
};

/// The game was opened from a message or a link.
struct WakeupRet : CallbackRet {
    std::string open_id;
    std::string media_tag_name;
    // MorvanePlugin reads a battle invitation from this: "123,Ann" means room 123 and the inviter
    // Ann.
    std::string messageExt; ///< What the sender's game put into the message.
    std::string lang;
    std::string country;
    std::vector<KVPair> extInfo;

    NERIO_RECORD(WakeupRet, CallbackRet, open_id, media_tag_name, messageExt, lang, country, extInfo)
};

// Here extInfo is one text, while WakeupRet and CardRet have a list of pairs under the same name;
// an array in this place would fail the parse.
struct ShareRet : CallbackRet {
    std::string extInfo;

    NERIO_RECORD(ShareRet, CallbackRet, extInfo)
};

struct CardRet : CallbackRet {
    std::string open_id;
    std::string vexu_card_list;
    std::vector<KVPair> extInfo;

    NERIO_RECORD(CardRet, CallbackRet, open_id, vexu_card_list, extInfo)
};

struct ADRet : Record {
    std::string viewTag;
    int scene = 0;

    NERIO_RECORD(ADRet, Record, viewTag, scene)
};

// Serves both for the player's own profile and for friends. MorvanePlugin takes nickName and
// pictureLarge from it, and compares openId to tell the player from the friends.
struct PersonInfo : Record {
    std::string nickName;
    std::string openId;
    std::string gender;
    std::string pictureSmall;
    std::string pictureMiddle;
    std::string pictureLarge;
    // Also filled from the key "_provice", which Record.cpp maps to this name.
    std::string province;
    std::string city;
    std::string unionID;
    std::string gpsCity;
    int distance = 0;
    bool isFriend = false;
    std::int64_t timestamp = 0;
    std::string lang;
    std::string country;
    std::string apple_email;
    std::string apple_namePrefix;
    std::string apple_nameSuffix;
    std::string apple_familyName;
    std::string apple_middleName;
    std::string apple_givenName;
    std::string apple_nickname;

    NERIO_RECORD(PersonInfo, Record, nickName, openId, gender, pictureSmall, pictureMiddle, pictureLarge, province,
                 city, unionID, gpsCity, distance, isFriend, timestamp, lang, country, apple_email, apple_namePrefix,
                 apple_nameSuffix, apple_familyName, apple_middleName, apple_givenName, apple_nickname)
};

// The answer to a query for the own profile and to one for friends has this same form.
// MorvanePlugin tells them apart by what it has asked for, not by type.
struct RelationRet : CallbackRet {
    std::vector<PersonInfo> persons;
    int type = 0; ///< An `eRelationRetType`.

    NERIO_RECORD(RelationRet, CallbackRet, persons, type)
};

// Whole numbers are accepted as well: a longitude written as 12 is read as 12.0.
struct LocationRet : CallbackRet {
    double longitude = 0;
    double latitude = 0;

    NERIO_RECORD(LocationRet, CallbackRet, longitude, latitude)
};

struct CountryFromIPRet : CallbackRet {
    std::string country;
    bool isQueryByRequestHeader = false;

    NERIO_RECORD(CountryFromIPRet, CallbackRet, country, isQueryByRequestHeader)
};

struct CheckULRet : CallbackRet {
    int step = 0; ///< An `eULCheckStep`.
    bool success = false;
    std::string errorInfo;
    std::string suggestion;

    NERIO_RECORD(CheckULRet, CallbackRet, step, success, errorInfo, suggestion)
};

struct RealNameAuthRet : CallbackRet {
    int errorCode = 0; ///< A `RealNameAuthErrCode`.

    NERIO_RECORD(RealNameAuthRet, CallbackRet, errorCode)
};

struct WebviewRet : CallbackRet {
    std::string msgData; ///< What the page reports.

    NERIO_RECORD(WebviewRet, CallbackRet, msgData)
};

// The counts are texts: "12" is accepted, while a bare 12 would reset the whole record around it
// to its defaults.
struct TaviGroupInfo : Record {
    std::string groupName;
    std::string fingerMemo;
    std::string memberNum;
    std::string maxNum;
    std::string ownerOpenid;
    std::string unionid;
    std::string zoneid;
    std::string adminOpenids;
    std::string groupOpenid;
    std::string groupKey;
    std::string relation;

    NERIO_RECORD(TaviGroupInfo, Record, groupName, fingerMemo, memberNum, maxNum, ownerOpenid, unionid, zoneid,
                 adminOpenids, groupOpenid, groupKey, relation)
};

struct VexuGroupInfo : Record {
    std::string openIdList;
    std::string memberNum;
    std::string chatRoomURL;
    int status = 0; ///< 1 if the state that was asked about holds.

    NERIO_RECORD(VexuGroupInfo, Record, openIdList, memberNum, chatRoomURL, status)
};

struct TaviGroup : Record {
    std::string groupId;
    std::string groupName;

    NERIO_RECORD(TaviGroup, Record, groupId, groupName)
};

struct TaviGroupInfoV2 : Record {
    // Stays at -1 when the answer has no relation, which keeps a missing value apart from a
    // reported 0.
    int relation = -1; ///< An `eGroupRelation`.
    std::string guildId;
    std::string guildName;
    std::vector<TaviGroup> taviGroups;

    NERIO_RECORD(TaviGroupInfoV2, Record, relation, guildId, guildName, taviGroups)
};

// Holds a part for each kind of group answer. A part that is absent or null keeps its defaults, so
// an empty part is not an error in itself.
struct GroupRet : CallbackRet {
    int errorCode = 0;
    TaviGroupInfo mTaviGroupInfo;
    VexuGroupInfo mVexuGroupInfo;
    TaviGroupInfoV2 mTaviGroupInfoV2;

    NERIO_RECORD(GroupRet, CallbackRet, errorCode, mTaviGroupInfo, mVexuGroupInfo, mTaviGroupInfoV2)
};

struct PicInfo : Record {
    std::string picPath; ///< A file on this device.
    int screenDir = 0;   ///< An `eNerio_SCREENDIR`.
    std::string hashValue;

    NERIO_RECORD(PicInfo, Record, picPath, screenDir, hashValue)
};

// The times are texts although they hold numbers, so whoever compares them must convert them
// first; as texts, "99" sorts after "100".
struct NoticeInfo : Record {
    std::string msg_id;
    std::string open_id;
    std::string msg_url;
    int msg_type = 0;
    std::string msg_scene;
    std::string start_time; ///< Unix seconds.
    std::string end_time;
    std::string update_time;
    int content_type = 0; ///< An `eMSG_CONTENTTYPE`.
    int msg_order = 0;
    std::string msg_title;
    std::string msg_content;
    std::string content_url;
    std::string msg_custom; ///< Holds marks such as "{dr}".
    std::vector<PicInfo> picArray;

    NERIO_RECORD(NoticeInfo, Record, msg_id, open_id, msg_url, msg_type, msg_scene, start_time, end_time, update_time,
                 content_type, msg_order, msg_title, msg_content, content_url, msg_custom, picArray)
};

// Differs from the other records in that its ParseJson returns the bare vector. NERIO_RECORD would
// declare a ParseJson with another return type, so the field list is written by hand.
struct NoticeInfoList : Record {
    /// The notices under "_notice_list"; none if the text cannot be read.
    static std::vector<NoticeInfo> ParseJson(std::string_view text);

    // The name given here is "list", and Record.cpp maps the key "_notice_list" to it; renaming
    // the member means changing that table too.
    void ListFields(std::vector<Field>& fields) override{NERIO_FIELD(list)}

    std::vector<NoticeInfo> list;
};

} // namespace Nerio
