#include "platform/nerio/MessageCenter.h"

#include "engine/scene/Register.h"
#include "platform/nerio/DataGenerator.h"
#include "platform/nerio/MessageHandlers.h"
#include "platform/nerio/NerioEvent.h"
#include "platform/nerio/NerioUtil.h"
#include "platform/nerio/StrictJson.h"

#include <cstring>
#include <deque>

namespace Nerio {

REGISTER(MessageCenter);

namespace {

constexpr const char* MethodKey = "NerioMethod";

Ref<MessageCenter> bridge;
std::recursive_mutex queueLock;
std::deque<std::string> resultQueue;

std::string Unquoted(std::string_view piece) {
    return std::string(Trim(ReplaceAll(piece, "\"", "")));
}

std::optional<std::string> TakeOldest() {
    const std::lock_guard lock(queueLock);
    if (resultQueue.empty()) {
        return std::nullopt;
    }
    std::string text = std::move(resultQueue.front());
    resultQueue.pop_front();
    return text;
}

void Dispatch(const std::string& text) {
    const std::string method = StrictJson::Text(StrictJson::Parse(text).at(MethodKey));
    if (method.empty()) {
        NerioUtil::Log("Process message error! NerioMethod is null.");
        return;
    }
    NerioUtil::Log("MessageCenter receive : " + method);
    HandleMessage(method, text);
}

} // namespace

Ref<MessageCenter> MessageCenter::Instance() {
    if (!bridge) {
        const Ref<Node> node = Node::Create("NerioCallbackBridge");
        node->KeepAlive();
        bridge = node->Add<MessageCenter>();
    }
    return bridge;
}

void MessageCenter::Init() {
    NerioUtil::Log("Init NerioCallbackBridge");
}

void MessageCenter::OnDestroy() {
    NerioUtil::Log(GetNode()->Name() + " OnDestroy");
}

std::string MessageCenter::MessageConsumer(std::string_view text) {
    const std::lock_guard lock(queueLock);
    const std::string method = simpleParseJson(text)[MethodKey];
    if (method == "OnCrashExtMessageNotify") {
        return NerioEvent::HandleCrashMessageNotify();
    }
    if (method == "OnCrashExtDataNotify") {
        const std::vector<char> data = NerioEvent::HandleCrashDataNotify();
        return {data.begin(), data.end()};
    }
    if (!method.empty()) {
        resultQueue.emplace_back(text);
    }
    return {};
}

char* MessageCenter::NativeConsumer(const char* text) {
    try {
        return strdup(MessageConsumer(text != nullptr ? text : "").c_str());
    } catch (const std::exception& failure) {
        // Nothing may be thrown into the adapter. The dispatch logs this text.
        const std::lock_guard lock(queueLock);
        resultQueue.push_back(fmt::format("{{'MessageComsumerExpInfo':'{}'}}", failure.what()));
        return strdup("");
    }
}

void MessageCenter::OnNerioMessage(const std::string& text) {
    NerioUtil::Log("OnNerioMessage receiev succeed");
    MessageConsumer(text);
}

std::map<std::string, std::string> MessageCenter::simpleParseJson(std::string_view text) {
    text.remove_prefix(text.starts_with('{') ? 1 : 0);
    text.remove_suffix(text.ends_with('}') ? 1 : 0);
    std::map<std::string, std::string> pairs;
    for (const std::string& piece : Split(text, ',')) {
        const std::vector<std::string> parts = Split(piece, ':');
        if (parts.size() >= 2) {
            pairs.try_emplace(Unquoted(parts[0]), Unquoted(parts[1]));
        }
    }
    return pairs;
}

void MessageCenter::OnFrame() {
    const std::optional<std::string> text = TakeOldest();
    if (!text) {
        return;
    }
    try {
        Dispatch(*text);
    } catch (const std::exception& failure) {
        NerioUtil::Log("update json parse exception");
        NerioUtil::Log(failure.what());
    }
}

void MessageCenter::NotifyLogin() {
    NerioEvent::HandleLoginNotify(DataGenerator::Instance().LoginData());
}

void MessageCenter::NotifyWakeup() {
    if (const auto wakeup = DataGenerator::Instance().WakeupData()) {
        NerioEvent::HandleWakeupNofify(*wakeup);
    }
}

} // namespace Nerio
