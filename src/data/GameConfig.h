#pragma once

#include "engine/core/maths/Color.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

/// What is fixed for one edition of the game: addresses, versions, feature switches, colours and battle constants.
/// The members that are not constants are settings: see `Load`. Their defaults work with the local server.
class GameConfig {
public:
    /// What a player does that the main server may want to hear of.
    enum PlayAcionType {
        PAT_None,
        PAT_Login,
        PAT_ReLogin,
        PAT_ReLoginInBattle,
        PAT_Exit,
        PAT_TapTrainingBtn,
        PAT_BeginTraining,
        PAT_InTraining,
        PAT_TrainingEnd,
        PAT_TapBattleBtn,
        PAT_FromWorldToBattle,
        PAT_TapBeginBattle,
        PAT_BeginBattleMode1,
        PAT_EndBattleMode1,
        PAT_BeginBattleMode3,
        PAT_EndBattleMode3,
    };

    enum BattleMode { BM_Normal, BM_Boss, BM_Pve };

    /// Applies the file's "Name = value" lines, if it exists, and then the environment, where `MainServerPort` is
    /// SKARNELL_MAIN_SERVER_PORT. A line or value that cannot be used is logged and skipped.
    static void Load(const std::filesystem::path& file);

    /// Changes one setting by its member's name. Throws FormatError for an unknown name or an unreadable value.
    static void Set(std::string_view name, std::string_view value);

    static std::string AppVersion;
    static std::string UpdateVersion; ///< The resource version in the update commands and the player request.
    static std::string TestPlatform;  ///< The platform word in the update commands.

    static std::string UpdateServerHost;
    static inline int UpdateServerPort = 20007;
    static std::string MainServerHost; ///< Follows `UpdateServerHost` unless set; the update server may replace it.
    static inline int MainServerPort = 21260;

    static inline bool SupportInBilling = true; ///< Real-money purchases are offered.
    static inline bool ShowVip = false;
    static inline bool ShowDiamond = true;
    static inline bool ShowSubscribe = false;
    static inline bool IsSupportAd = true;
    static inline bool TestCaptain = false;       ///< Loads the captain-skill test battle in place of any other.
    static inline float AnimationTimeRate = 0.7f; ///< Scales the durations of the flying currencies and items.

    static std::string YiriContractURl; ///< The user agreement.
    static std::string YiriContractURlEn;
    static std::string YiriPrivacytURl;
    static std::string YiriPrivacytURlEn;
    static std::string YiriChildrenPrivacytURl;
    static std::string FeedBackURL;
    static std::string GiftCodeUrl;
    static std::string ZelmarStoreUrl; ///< The game's page in the outside store.

    // The publisher's names for distribution channels. They also name avatar borders.
    static std::string IOSChannelId;
    static std::string TolvarChannelId;
    static std::string ZelmarChannelId;

    // The payment service's words for the kinds of session.
    static std::string ImSessionId;
    static std::string GameSessionId;
    static std::string ImSessionType;
    static std::string MessengerSessionType;
    static std::string GuestSessionType;
    static std::string GuestOpenKey;
    static std::string PayOfferId; ///< Under which the game is registered there.

    // The platform's services, and what stands in for them.
    static std::string MessengerAppId;
    static std::string ImAppId;
    static std::string ImAppCentreUrl;
    static std::string WriteOffUrl;
    static std::string CrashReportAppId;
    static std::string VoiceAppId;
    static std::string VoiceAppKey;     ///< The local voice library needs none.
    static std::string VoiceServerHost; ///< Empty for the main server's host.
    static std::string AccountsFolder;  ///< Of the local accounts; empty for one inside the data folder.
    static std::string StartAccount;    ///< A local account to start with, as a returning player.
    static std::string ScriptPublicKey; ///< Without one, no downloaded script or patch runs.
    static inline int VoiceServerPort = 21262;

    static constexpr float SpeederDur = 1;
    static constexpr float SyncDelta = 0.1f;  ///< Seconds between two reports of the own ship's position.
    static constexpr float MinLockAngle = 30; ///< Degrees.
    static constexpr float BulletBombR = 20;
    static constexpr float ItemFollowDis = 200; ///< A bot heads only for items this near.

    /// By ship id, counted from 1.
    static constexpr std::array MainGunNum{2, 2, 1, 3, 2, 2, 1, 4, 2, 4, 3, 2, 3, 1, 3};

    static constexpr Color NormalColor = Color::White;
    static constexpr Color UnableColor = Color::White.WithAlpha(0.5f);
    static constexpr Color BlueColor = Color::FromBytes(70, 209, 255); ///< The own team.
    static constexpr Color RedColor = Color::FromBytes(255, 44, 44);   ///< The enemy.

    /// By the quality of a ship or captain, counted from 1.
    static constexpr std::array ShipNameColors{Color::FromBytes(129, 169, 186), Color::FromBytes(0, 126, 255),
                                               Color::FromBytes(227, 99, 255), Color::FromBytes(245, 159, 44)};

    /// By look from 1. A chest of captains glows with the colour after its look's, so the last look needs a fifth.
    static constexpr std::array ChestLightColors{Color::FromBytes(255, 118, 88), Color::FromBytes(73, 120, 255),
                                                 Color::FromBytes(255, 204, 73), Color::FromBytes(181, 68, 255),
                                                 Color::FromBytes(255, 244, 196)};

    /// By clan job, counted from `Member`.
    static constexpr std::array GuildJobColors{Color::FromBytes(123, 116, 107), Color::FromBytes(72, 126, 200),
                                               Color::FromBytes(107, 172, 5), Color::FromBytes(107, 172, 5)};
};
