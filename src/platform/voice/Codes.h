/*
 * Names the integers that pass between the game and the voice library. ErrorNo and CompleteCode
 * are built from lists that CodeNames.cpp expands as well, so an entry added there gains its
 * enumerator and its printed name together. An enumerator without a number is one more than the
 * one before it, so inserting or moving one shifts those that follow.
 */
#pragma once

#include <cstdint>

// The numbers that the voice library speaks in. The local library includes this too, so it holds no code.
namespace Nimbrel::Murrel {

// Makes an enumerator of each list entry. It must be defined before the lists are included and
// dropped after them, because CodeNames.cpp gives it another meaning.
#define MURREL_CODE(name, value) name = (value),

/// A code that has no name here is passed on all the same.
enum class ErrorNo : std::int32_t {
#include "platform/voice/ErrorNo.inc"
};

enum class CompleteCode : std::int32_t {
#include "platform/voice/CompleteCode.inc"
};

#undef MURREL_CODE

// Starting at -1 puts RealTime at 0 and RSTS at 5.
enum class Mode : std::int32_t {
    Unknown = -1,
    RealTime,
    Messages,
    Translation,
    RSTT,
    HIGHQUALITY,
    RSTS,
};

enum class MemberRole : std::int32_t {
    Anchor = 1,
    Audience,
};

// Numbered differently from SpeechLanguageType, so never cast between them: English is 2 here and
// 1 there.
enum class Language : std::int32_t {
    China = 0,
    Korean,
    English,
    Japanese,
};

// NoEffect is 9, not 0, so a zeroed value selects RevbChurch.
enum class SoundEffects : std::int32_t {
    RevbChurch = 0,
    RevbTheater,
    Hell,
    Robot1,
    MaleToFemale,
    FemaleToMale,
    Drunk,
    Vorlanda,
    Squirrel,
    NoEffect,
};

enum class SpeechLanguageType : std::int32_t {
    SPEECH_LANGUAGE_ZH = 0,
    SPEECH_LANGUAGE_EN,
    SPEECH_LANGUAGE_JA,
    SPEECH_LANGUAGE_KO,
    SPEECH_LANGUAGE_DE,
    SPEECH_LANGUAGE_FR,
    SPEECH_LANGUAGE_ES,
    SPEECH_LANGUAGE_IT,
    SPEECH_LANGUAGE_TR,
    SPEECH_LANGUAGE_RU,
    SPEECH_LANGUAGE_PT,
    SPEECH_LANGUAGE_VI,
    SPEECH_LANGUAGE_ID,
    SPEECH_LANGUAGE_MS,
    SPEECH_LANGUAGE_TH,
    SPEECH_LANGUAGE_ZH_TW,
};

enum class SpeechTranslateType : std::int32_t {
    SPEECH_TRANSLATE_STST = 0,
    SPEECH_TRANSLATE_STTT,
    SPEECH_TRANSLATE_STTS,
};

// Starts at 1, so a zeroed value is none of these.
enum class RealTimeTranslateType : std::int32_t {
    RT_TRANSLATE_TEXT = 1,
    RT_TRANSLATE_SPEECH,
    RT_TRANSLATE_SPEECH_AND_TEXT,
};

enum class DeviceState : std::int32_t {
    Unconnected = 0,
    WriteHeadsetConnected,
    BluetoothConnected,
};

/// A synthetic voice: 0 to 2, 4 to 6, 1000 to 1003, 1050 or 1051.
enum class STTVoiceType : std::int32_t {};

/// What happens to the audio devices.
enum class Event : std::int32_t {
    // Each group starts at a round ten and counts on from there, which makes
    // BluetoothHeadsetConnected 21 and PhoneCallHangUp 55.
    NoDeviceConnected = 0,
    HeadsetDisconnected = 10,
    HeadsetConnected,
    BluetoothHeadsetDisconnected = 20,
    BluetoothHeadsetConnected,
    MicStateOpenSucc = 30,
    MicStateOpenErr,
    MicStateNoOpen,
    MicStateOccupancy,
    SpeakerStateOpenSucc = 40,
    SpeakerStateOpenErr,
    SpeakerStateNoOpen,
    AudioInterruptBegin = 50,
    AudioInterruptEnd,
    AudioRecorderException,
    AudioRenderException,
    PhoneCallPickUp,
    PhoneCallHangUp,
};

/// The kinds of notification.
enum NoticeMessageType : std::int32_t {
    // The enum is unscoped, so these names stand directly in the namespace and convert to int by
    // themselves.
    MSG_ON_JOINROOM_COMPLETE = 1,
    MSG_ON_QUITROOM_COMPLETE,
    MSG_ON_UPLOADFILE_COMPLETE,
    MSG_ON_DOWNFILE_COMPLETE,
    MSG_ON_MEMBER_VOICE,
    MSG_ON_APPLY_AUKEY_COMPLETE,
    MSG_ON_PLAYFILE_COMPLETE,
    MSG_ON_SPEECH_TO_TEXT,
    MSG_ON_ROOM_OFFLINE,
    MSG_ON_STREAM_SPEECH_TO_TEXT,
    MSG_ON_ROLE_CHANGED,
    MSG_ON_EVENT_NOTIFY,
    MSG_ON_MUTE_STATE,
    MSG_ON_REPORT_PLAYER,
    MSG_ON_CHECK_REPORTED,
    MSG_ON_UPLOAD_SAVEDATA_COMPLETE,
    MSG_ON_DOWNLOAD_SAVEDATA_COMPLETE,
    MSG_ON_SYNCHROMEMINFO_NOTIFY,
    MSG_ON_SPEECH_TRANSLATE,
    MSG_ON_RSTS,
    MSG_ON_TTS,
    MSG_ON_TTT,
    // The numbers 23 and 25 are left out, so this value and MSG_ON_UPLOAD_USER_INFO have to be
    // written out. The last one comes to 35.
    MSG_ON_QUERY_USER_INFO = 24,
    MSG_ON_UPLOAD_USER_INFO = 26,
    MSG_ON_REPORT_KEY_WORDS,
    MSG_ON_ENABLE_TRANSLATE,
    MSG_ON_DEVICE_NOTIFY,
    MSG_ON_UPDATE_MIC_LEVEL,
    MSG_ON_ENABLE_MAGIC_VOICE,
    MSG_ON_TRANSLATE_TEXT,
    MSG_ON_TTS_STREAM,
    MSG_ON_ENABLE_RECV_MAGIC_VOICE,
    MSG_ON_REPORT_ABROAD,
};

} // namespace Nimbrel::Murrel
