#pragma once

#include "engine/core/Signal.h"
#include "platform/voice/Codes.h"

#include <span>
#include <string>

namespace Nimbrel::Murrel {

struct RoomMembers {
    int memberid = 0;
    std::string openid;
};

/// The voice engine. Call `SetAppInfo`, then `Init`, then the rest. An operation returns at once; what it brings about
/// is raised as an event inside a later `Poll`. A library that cannot be reached throws NativeError.
class INimbrelVoiceEngine {
public:
    using Text = const std::string&;
    using Texts = std::vector<std::string>;
    using Languages = std::vector<SpeechLanguageType>;

    virtual ~INimbrelVoiceEngine() = default;

    virtual ErrorNo SetAppInfo(Text appID, Text appKey, Text openID) = 0;
    virtual ErrorNo Init() = 0;

    /// Raises at most one notification.
    virtual ErrorNo Poll() = 0;
    virtual ErrorNo EnableLog(bool enable) = 0;

    /// Returns how many there are, and fills in as many as fit.
    virtual int GetRoomMembers(Text roomName, std::span<RoomMembers> members) = 0;

#define MURREL_OPERATION(Result, name, parameters, beforeInit, call) virtual Result name parameters = 0;
#include "platform/voice/Operations.inc"
#undef MURREL_OPERATION

    Signal<CompleteCode /*code*/, Text /*roomName*/, int /*memberID*/> OnJoinRoomCompleteEvent;
    Signal<CompleteCode /*code*/, Text /*roomName*/, int /*memberID*/> OnQuitRoomCompleteEvent;
    Signal<std::span<const int> /*members*/, int /*count*/> OnMemberVoiceEvent;
    Signal<CompleteCode /*code*/> OnApplyMessageKeyCompleteEvent;
    Signal<CompleteCode /*code*/, Text /*filepath*/, Text /*fileid*/> OnUploadReccordFileCompleteEvent;
    Signal<CompleteCode /*code*/, Text /*filepath*/, Text /*fileid*/> OnDownloadRecordFileCompleteEvent;
    Signal<CompleteCode /*code*/, Text /*filepath*/> OnPlayRecordFilCompleteEvent;
    Signal<CompleteCode /*code*/, Text /*fileID*/, Text /*result*/> OnSpeechToTextEvent;
    Signal<CompleteCode /*code*/, int /*error*/, Text /*result*/, Text /*voicePath*/> OnStreamSpeechToTextEvent;
    Signal<CompleteCode /*code*/, Text /*roomName*/, int /*memberID*/> OnStatusUpdateEvent;
    Signal<CompleteCode /*code*/, Text /*roomName*/, int /*memberID*/, int /*role*/> OnRoleChangeCompleteEvent;
    Signal<Text /*roomName*/, int /*member*/, int /*status*/> OnRoomMemberVoiceEvent;
    Signal<Event /*code*/, Text /*info*/> OnEventUpdateEvent;
    Signal<int /*result*/> OnMuteSwitchState;
    Signal<CompleteCode /*nCode*/, Text /*strInfo*/> OnReportPlayer;
    Signal<CompleteCode /*code*/, Text /*fileid*/, int /*fileindex*/> OnSaveRecFileIndexEvent;
    Signal<CompleteCode /*code*/, Text /*roomName*/, int /*memid*/, Text /*openID*/> OnRoomMemberInfo;
    Signal<CompleteCode /*nCode*/, Text /*srcText*/, Text /*targetText*/, Text /*targetFileID*/,
           int /*srcFileDuration*/>
        OnSpeechTranslate;
    Signal<CompleteCode /*nCode*/, SpeechLanguageType /*srcLang*/, SpeechLanguageType /*targetLang*/, Text /*srcText*/,
           Text /*targetText*/, Text /*targetFileID*/, int /*srcFileDuration*/>
        OnRSTS;
    Signal<CompleteCode /*code*/, Text /*roomName*/, RealTimeTranslateType /*transType*/> OnEnableTranslate;
    Signal<Text /*roomName*/, int /*memberID*/, Text /*sessionID*/, int /*seq*/, Text /*text*/> OnRealTimeTranslateText;
    Signal<CompleteCode /*nCode*/, Text /*text*/, SpeechLanguageType /*lang*/, Text /*fileID*/> OnTextToSpeech;
    Signal<CompleteCode /*code*/, Text /*roomName*/, Text /*magicType*/, bool /*enable*/> OnEnableMagicVoice;
    Signal<CompleteCode /*code*/, Text /*roomName*/, bool /*enable*/> OnEnableRecvMagicVoice;
    Signal<CompleteCode /*nCode*/, Text /*text*/, int /*err*/> OnTextToStreamSpeech;
    Signal<CompleteCode /*nCode*/, SpeechLanguageType /*srcLang*/, Text /*srcText*/, SpeechLanguageType /*targetLang*/,
           Text /*targetText*/>
        OnTextTranslate;
    Signal<CompleteCode /*nCode*/, Text /*transText*/, Text /*openID*/, Text /*fileID*/> OnSTTReport;
};

} // namespace Nimbrel::Murrel
