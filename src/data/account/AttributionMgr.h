/*
 * Names the events that can be reported and offers three ways to report them: a single token, an
 * entry of a token table picked by index, and a purchase with its amount. Callers pass either one
 * of the single constants or one of the arrays together with a position; an array converts to a
 * span without being copied. The class holds no state, so the calls need no particular order.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The front of the attribution service, with the token of each event. This edition has no such service, so the
/// tokens are our own and a report goes no further than the debug log.
class AttributionMgr {
public:
    using Token = std::string_view;

    // A token is only a view. The constants below are views of string literals and so stay valid
    // for the whole run.
    static void SendEvent(Token EventCode);

    /// Reports the entry of a token table; an index outside it reports nothing.
    static void SendEvent(std::span<const Token> table, int64_t index);

    // The revenue and the currency code reach the log line, while the transaction id does not.
    static void SendIapEvent(double revenue, std::string_view currencyCode, std::string_view transactionId);

    // Static constexpr members are implicitly inline, so these need no definition in a .cpp file,
    // even when a reference or a span is bound to them.
    static constexpr Token AdVideo = "evt001";
    static constexpr Token BattleCntOnceLogin = "evt002";
    static constexpr Token DiscardBox = "evt003";
    static constexpr Token FirstIap = "evt004";
    static constexpr Token FreeBox = "evt005";
    static constexpr Token GetBox = "evt006";
    static constexpr Token GuideBuildShip = "evt007";
    static constexpr Token GuideBuyCaptain = "evt008";
    static constexpr Token GuideLvUpCaptain = "evt009";
    static constexpr Token GuideLvUpShip = "evt010";
    static constexpr Token GuildTeamCreate = "evt011";
    static constexpr Token IAP = "evt012";
    static constexpr Token JoinGuild = "evt013";
    static constexpr Token NewPlayerGuideBattle = "evt014";
    static constexpr Token NewPlayerGuideBuildShip = "evt015";
    static constexpr Token NewPlayerGuideBuyCaptain = "evt016";
    static constexpr Token NewPlayerGuideClan = "evt017";
    static constexpr Token NewPlayerGuideEditName = "evt018";
    static constexpr Token NewPlayerGuideLvUpCaptain = "evt019";
    static constexpr Token NewPlayerGuideLvUpShip = "evt020";
    static constexpr Token NewPlayerRegiste = "evt021";
    static constexpr Token PersonalBattleBegin = "evt022";
    static constexpr Token PersonalBattleEnd = "evt023";
    static constexpr Token PersonalBattleMVP = "evt024";
    static constexpr Token PersonalBattleSettlement = "evt025";
    static constexpr Token PersonalBattleWin = "evt026";
    static constexpr Token PersonalLeagueUp = "evt027";
    static constexpr Token PlayerBattleCnt = "evt028";
    static constexpr Token PlayerLogin = "evt029";
    static constexpr Token TaskFinish = "evt030";
    static constexpr Token TeamBattleBegin = "evt031";
    static constexpr Token TeamBattleEnd = "evt032";
    static constexpr Token TeamBattleSettlement = "evt033";
    static constexpr Token TeamDissolution = "evt034";
    static constexpr Token TeamPersonCnt = "evt035";

    // In this table and those below, the index counts from 0 while the tokens are numbered from
    // 01: index 0 reports prom01, index 2 reports prom03, and index 3 is past the end and reports
    // nothing.
    static constexpr Token BuyPromotion[] = {"prom01", "prom02", "prom03"};
    static constexpr Token BuyBoxEvent[] = {"bbox01", "bbox02", "bbox03", "bbox04",
                                            "bbox05", "bbox06", "bbox07", "bbox08"};
    static constexpr Token OpenBoxEvent[] = {"obox01", "obox02", "obox03", "obox04", "obox05", "obox06"};
    static constexpr Token OpenBoxByDiamondEvent[] = {"dbox01", "dbox02", "dbox03", "dbox04", "dbox05", "dbox06"};
    static constexpr Token DiamondToGoldEvent[] = {"gold01", "gold02", "gold03"};
    static constexpr Token BuildShipEvent[] = {"bshp01", "bshp02", "bshp03", "bshp04", "bshp05", "bshp06",
                                               "bshp07", "bshp08", "bshp09", "bshp10", "bshp11", "bshp12"};
    // The size comes from the initialiser, so a token appended at the end is within range at once,
    // while one put in the middle shifts the index of those after it.
    static constexpr Token LvUpShipEvent[] = {"lshp01", "lshp02", "lshp03", "lshp04", "lshp05", "lshp06",
                                              "lshp07", "lshp08", "lshp09", "lshp10", "lshp11", "lshp12"};
    static constexpr Token BuyCaptainEvent[] = {"bcap01", "bcap02", "bcap03", "bcap04", "bcap05",
                                                "bcap06", "bcap07", "bcap08", "bcap09", "bcap10"};
    static constexpr Token LvUpCaptainEvent[] = {"lcap01", "lcap02", "lcap03", "lcap04", "lcap05",
                                                 "lcap06", "lcap07", "lcap08", "lcap09", "lcap10"};
    static constexpr Token NewPLayerBattle[] = {"newb01", "newb02", "newb03"};
};
