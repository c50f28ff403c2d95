#include "platform/nerio/MessageHandlers.h"

#include "platform/nerio/NerioEvent.h"
#include "platform/nerio/NerioUtil.h"
#include "platform/nerio/StrictJson.h"

namespace Nerio {

namespace {

using Handler = std::function<void(const std::string& text)>;

/// A handler whose text is one record. A record that cannot be read is raised in its default state.
template <class Result>
Handler Reading(void (*raise)(const Result&)) {
    return [raise](const std::string& text) { raise(Result::ParseJson(text)); };
}

/// A handler that picks its keys itself. If one is missing or of another kind, nothing is raised.
Handler Picking(void (*raise)(const Json&)) {
    return [raise](const std::string& text) {
        try {
            raise(StrictJson::Parse(text));
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
    };
}

int Int(const Json& message, const char* key) {
    return StrictJson::Int(message.at(key));
}

std::int64_t Long(const Json& message, const char* key) {
    return StrictJson::Long(message.at(key));
}

std::string Text(const Json& message, const char* key) {
    return StrictJson::Text(message.at(key));
}

void OnCreateGroupV2Notify(const GroupRet& group) {
    Log::Debug("groupret is :{}", group.ToString());
    NerioEvent::HandleCreateGroupV2Notify(group);
}

void OnCheckULNotify(const std::string& text) {
    NerioUtil::Log("OnCheckULNotify ");
    const CheckULRet check = CheckULRet::ParseJson(text);
    NerioUtil::Log("OnCheckULNotify " + check.ToString());
    NerioUtil::Log("HandleCheckULNotify ");
    if (NerioEvent::Instance().CheckULEvent.HasListeners()) {
        NerioUtil::Log("CheckULEvent");
    }
    NerioEvent::HandleCheckULNotify(check);
}

void OnFeedbackNotify(const Json& message) {
    NerioEvent::HandleFeedbackNotify(Int(message, "flag"), Text(message, "desc"));
}

void OnCheckNeedUpdateInfo(const Json& message) {
    NerioEvent::HandleCheckNeedUpdateInfo(Long(message, "newApkSize"), Text(message, "newFeature"),
                                          Long(message, "patchSize"), Int(message, "status"),
                                          Text(message, "updateDownloadUrl"), Int(message, "updateMethod"));
}

void OnDownloadAppProgressChanged(const Json& message) {
    NerioEvent::HandleDownloadAppProgressChanged(Long(message, "receiveDataLen"), Long(message, "totalDataLen"));
}

void OnDownloadAppStateChanged(const Json& message) {
    NerioEvent::HandleDownloadAppStateChanged(Int(message, "state"), Int(message, "errorCode"),
                                              Text(message, "errorMsg"));
}

void OnDownloadUlvoProgressChanged(const Json& message) {
    NerioEvent::HandleDownloadUlvoProgressChanged(Text(message, "url"), Long(message, "receiveDataLen"),
                                                  Long(message, "totalDataLen"));
}

void OnDownloadUlvoStateChanged(const Json& message) {
    NerioEvent::HandleDownloadUlvoStateChanged(Text(message, "url"), Int(message, "state"), Int(message, "errorCode"),
                                               Text(message, "errorMsg"));
}

void OnJsCallback(const Json& message) {
    NerioEvent::HandleJsCallbackEvent(Text(message, "params"));
}

void OnWebProgressChanged(const Json& message) {
    NerioEvent::HandleWebProgressChanged(Text(message, "url"), StrictJson::Fraction(message.at("progress")));
}

void OnWebClose(const Json&) {
    NerioEvent::HandleWebClose();
}

const std::map<std::string, Handler> Handlers{
    {"OnLoginNotify", Reading(&NerioEvent::HandleLoginNotify<LoginRet>)},
    {"OnShareNotify", Reading(&NerioEvent::HandleShareNofify<ShareRet>)},
    {"OnWakeupNotify", Reading(&NerioEvent::HandleWakeupNofify<WakeupRet>)},
    {"OnRelationNotify", Reading(&NerioEvent::HandleRelationNofify<RelationRet>)},
    {"OnLocationNotify", Reading(&NerioEvent::HandleLocationNotify<RelationRet>)},
    {"OnLocationGotNotify", Reading(&NerioEvent::HandleLocationGotNotify<LocationRet>)},
    {"OnADNotify", Reading(&NerioEvent::HandleShowADNotify<ADRet>)},
    {"OnQueryGroupInfoNotify", Reading(&NerioEvent::HandleQueryGroupInfoNotify<GroupRet>)},
    {"OnJoinVexuGroupNotify", Reading(&NerioEvent::HandleJoinVexuGroupNotify<GroupRet>)},
    {"OnCreateVexuGroupNotify", Reading(&NerioEvent::HandleCreateVexuGroupNotify<GroupRet>)},
    {"OnQueryVexuGroupStatusNotify", Reading(&NerioEvent::HandleQueryVexuGroupStatusNotify<GroupRet>)},
    {"OnUnbindGroupNotify", Reading(&NerioEvent::HandleUnbindGroupNotify<GroupRet>)},
    {"OnJoinGroupV2Notify", Reading(&NerioEvent::HandleJoinGroupV2Notify<GroupRet>)},
    {"OnQueryGroupInfoV2Notify", Reading(&NerioEvent::HandleQueryGroupInfoV2Notify<GroupRet>)},
    {"OnUnbindGroupV2Notify", Reading(&NerioEvent::HandleUnbindGroupV2Notify<GroupRet>)},
    {"OnGetGroupCodeV2Notify", Reading(&NerioEvent::HandleGetGroupCodeV2Notify<GroupRet>)},
    {"OnQueryBindGuildV2Notify", Reading(&NerioEvent::HandleQueryBindGuildV2Notify<GroupRet>)},
    {"OnBindExistGroupV2Notify", Reading(&NerioEvent::HandleBindExistGroupV2Notify<GroupRet>)},
    {"OnGetGroupListV2Notify", Reading(&NerioEvent::HandleGetGroupListV2Notify<GroupRet>)},
    {"OnRemindGuildLeaderV2Notify", Reading(&NerioEvent::HandleRemindGuildLeaderV2Notify<GroupRet>)},
    {"OnAddVexuCardNotify", Reading(&NerioEvent::HandleAddVexuCardNotify<CardRet>)},
    {"OnADBackPressedNotify", Reading(&NerioEvent::HandleADBackPressedNotify<ADRet>)},
    {"OnLocationGotCountryFromIPNotify", Reading(&NerioEvent::HandleLocationGotCountryFromIP<CountryFromIPRet>)},
    {"OnRealNameAuthNotify", Reading(&NerioEvent::HandleRealNameAuthNotify<RealNameAuthRet>)},
    {"OnJoinTaviGroupNotify", Reading(&NerioEvent::HandleJoinTaviGroupNotify<GroupRet>)},
    {"OnWebviewNotify", Reading(&NerioEvent::HandleWebviewNotify<WebviewRet>)},
    {"OnQueryGroupKeyNotify", Reading(&NerioEvent::HandleQueryGroupKeyNotify<GroupRet>)},
    {"OnBindGroupNotify", Reading(&NerioEvent::HandleBindGroupNotify<GroupRet>)},
    {"OnCreateGroupV2Notify", Reading(&OnCreateGroupV2Notify)},
    {"OnCheckULNotify", &OnCheckULNotify},
    {"OnFeedbackNotify", Picking(&OnFeedbackNotify)},
    {"OnCheckNeedUpdateInfo", Picking(&OnCheckNeedUpdateInfo)},
    {"OnDownloadAppProgressChanged", Picking(&OnDownloadAppProgressChanged)},
    {"OnDownloadAppStateChanged", Picking(&OnDownloadAppStateChanged)},
    {"OnDownloadUlvoProgressChanged", Picking(&OnDownloadUlvoProgressChanged)},
    {"OnDownloadUlvoStateChanged", Picking(&OnDownloadUlvoStateChanged)},
    {"OnJsCallback", Picking(&OnJsCallback)},
    {"OnWebProgressChanged", Picking(&OnWebProgressChanged)},
    {"OnWebClose", Picking(&OnWebClose)},
};

} // namespace

void HandleMessage(const std::string& method, const std::string& text) {
    const auto handler = Handlers.find(method);
    if (handler == Handlers.end()) {
        throw FormatError("there is no handler named " + method);
    }
    handler->second(text);
}

} // namespace Nerio
