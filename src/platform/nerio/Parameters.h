/*
 * Holds the argument types for SDK calls, for the most part records whose field lists let Record
 * turn them into JSON and back. Callers fill the public members, and ToJson then writes each
 * listed field, including the ones left at their defaults. The message bodies and buttons form two
 * small families: a base holds the type text, and each derived constructor sets it to its own
 * struct name. Handing a derived record on by value as its base would slice off the added fields,
 * so pass a reference or pointer.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "platform/nerio/Results.h"

// What the operations of the platform SDK take besides plain values.
namespace Nerio {

using TextPairs = OrderedMap<std::string, std::string>;

/// A clan, as the instant-messaging service's groups know it.
struct GameGuild : Record {
    std::string guildId;
    std::string guildName;
    std::string leaderOpenId;
    std::string leaderRoleId;
    std::string leaderZoneId;
    std::string zoneId;
    std::string partition;
    std::string roleId;
    std::string roleName;
    std::string userZoneId;
    std::string userLabel;
    std::string nickName;
    // Both this and areaId go out with these values unless the caller overwrites them; they are
    // texts, so the JSON holds "0" and "1" in quotes.
    std::string type = "0";
    std::string areaId = "1";

    // A member missing from this list would be neither read nor written, and the order here is the
    // order of the JSON keys.
    NERIO_RECORD(GameGuild, Record, guildId, guildName, leaderOpenId, leaderRoleId, leaderZoneId, zoneId, partition,
                 roleId, roleName, userZoneId, userLabel, nickName, type, areaId)
};

// The two Secret members appear as "(hidden)" in ToString, but ToJson writes them in full, so its
// output does not belong in a log.
struct RealNameAuthInfo : Record {
    Secret name;
    int identityType = eIDType_IDCards; ///< An `eIDType`.
    Secret identityNum;
    int provinceID = 0;
    std::string city;

    NERIO_RECORD(RealNameAuthInfo, Record, name, identityType, identityNum, provinceID, city)
};

// This and VideoParams are no records: they have no field list, and so no JSON form of their own.
struct ImageParams {
    std::string android_imagePath;
};

struct VideoParams {
    std::string android_videoPath;
};

/// The body of a message to the messenger's game centre.
struct VexuMessageTypeInfo : Record {
    std::string type;

    NERIO_RECORD(VexuMessageTypeInfo, Record, type)
};

struct TypeInfoImage : VexuMessageTypeInfo {
    // The field belongs to the base, so it is set in the body; an untouched record writes
    // {"type":"TypeInfoImage","pictureUrl":"","height":0,"width":0}.
    TypeInfoImage() { type = "TypeInfoImage"; }

    std::string pictureUrl;
    int height = 0;
    int width = 0;

    NERIO_RECORD(TypeInfoImage, VexuMessageTypeInfo, pictureUrl, height, width)
};

struct TypeInfoVideo : VexuMessageTypeInfo {
    TypeInfoVideo() { type = "TypeInfoVideo"; }

    std::string pictureUrl;
    int height = 0;
    int width = 0;
    std::string mediaUrl;

    NERIO_RECORD(TypeInfoVideo, VexuMessageTypeInfo, pictureUrl, height, width, mediaUrl)
};

struct TypeInfoLink : VexuMessageTypeInfo {
    TypeInfoLink() { type = "TypeInfoLink"; }

    std::string pictureUrl;
    std::string targetUrl;

    NERIO_RECORD(TypeInfoLink, VexuMessageTypeInfo, pictureUrl, targetUrl)
};

// Adds no fields and so needs no list of its own; the inherited one writes
// {"type":"TypeInfoText"}. The inherited ParseJson returns the base type, not this one.
struct TypeInfoText : VexuMessageTypeInfo {
    TypeInfoText() { type = "TypeInfoText"; }
};

/// The button of such a message.
struct VexuMessageButton : Record {
    std::string type;

    NERIO_RECORD(VexuMessageButton, Record, type)
};

struct ButtonApp : VexuMessageButton {
    ButtonApp() { type = "ButtonApp"; }

    std::string name;
    std::string messageExt;

    NERIO_RECORD(ButtonApp, VexuMessageButton, name, messageExt)
};

struct ButtonWebview : VexuMessageButton {
    ButtonWebview() { type = "ButtonWebview"; }

    std::string name;
    std::string webViewUrl;

    NERIO_RECORD(ButtonWebview, VexuMessageButton, name, webViewUrl)
};

struct ButtonRankView : VexuMessageButton {
    ButtonRankView() { type = "ButtonRankView"; }

    std::string name;
    std::string title;
    std::string rankViewButtonName;
    std::string messageExt;

    NERIO_RECORD(ButtonRankView, VexuMessageButton, name, title, rankViewButtonName, messageExt)
};

// Members left alone are still written, as -1 or an empty text, rather than being dropped from the
// JSON.
struct LocalMessageAndroid : Record {
    int type = 1;
    int action_type = -1;
    std::string title;
    std::string content;
    std::string custom_content;
    int icon_type = -1;
    int lights = -1;
    int ring = -1;
    int vibrate = -1;
    int style_id = -1;
    std::int64_t builderId = -1;
    std::string activity;
    std::string packageDownloadUrl;
    std::string packageName;
    std::string icon_res;
    std::string date;
    std::string hour;
    std::string min;
    std::string intent;
    std::string url;
    std::string ring_raw;
    std::string small_icon;

    NERIO_RECORD(LocalMessageAndroid, Record, type, action_type, title, content, custom_content, icon_type, lights,
                 ring, vibrate, style_id, builderId, activity, packageDownloadUrl, packageName, icon_res, date, hour,
                 min, intent, url, ring_raw, small_icon)
};

struct LocalMessageIOS : Record {
    std::string fireDate;
    std::string alertBody;
    int badge = 0;
    std::string alertAction;
    // Written as an array of objects, such as [{"key":"a","value":"b"}]; the two single texts
    // below are separate keys and are not derived from it.
    std::vector<KVPair> userInfo;
    std::string userInfoKey;
    std::string userInfoValue;

    NERIO_RECORD(LocalMessageIOS, Record, fireDate, alertBody, badge, alertAction, userInfo, userInfoKey, userInfoValue)
};

} // namespace Nerio
