/*
 * Puts one engine object in front of the native voice library and keeps the order of calls that
 * the library needs. SetAppInfo has to succeed before Init, and Init before each operation that
 * carries a refusal; until then the engine answers by itself and the library is not called. Poll
 * fetches one notification at a time into a buffer of the engine, has it parsed as a NoticeMessage
 * and lets that raise its event on this same object. The simple operations are generated from a
 * list and share Run, which logs them and checks for Init.
 */
#include "platform/voice/NimbrelVoice.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "platform/local/VoiceDevices.h"
#include "platform/voice/MurrelConnector.h"
#include "platform/voice/NoticeMessage.h"

namespace Nimbrel::Murrel {

namespace {

/// In place of the answer before `Init`: the operation needs no initialisation.
constexpr std::nullptr_t Anytime = nullptr;

/// Ends in a null pointer.
std::vector<NativeText> TextArray(const std::vector<std::string>& texts) {
    std::vector<NativeText> array;
    for (const std::string& text : texts) {
        array.push_back(text.c_str());
    }
    // With no texts the array still holds this one entry; two texts give three entries.
    array.push_back(nullptr);
    return array;
}

// True if at least one text is empty, and false when called with none.
bool Lacks(const auto&... texts) {
    return (texts.empty() || ...);
}

/// Carries each operation out through the voice library.
class NimbrelVoiceEngine final : public INimbrelVoiceEngine, private MurrelConnector {
public:
    // A failed creation is only logged, so the object exists either way and the devices are handed
    // over regardless.
    NimbrelVoiceEngine() {
        if (Murrel_CreateInstance() != ErrorNo::Succ) {
            PrintLog("Create NimbrelVoiceInstance failed!");
        }
        VoiceDevices::HandToLibrary();
    }

    ErrorNo SetAppInfo(Text appID, Text appKey, Text openID) override {
        const ErrorNo code = Murrel_SetAppInfo(appID, appKey, openID);
        // A refused later call does not take back an earlier success.
        bIsSetAppInfo = bIsSetAppInfo || code == ErrorNo::Succ;
        return code;
    }

    ErrorNo Init() override {
        if (!bIsSetAppInfo) {
            PrintLog("please set appinfo first");
            return ErrorNo::NeedSetAppInfo;
        }
        // After a success, further calls answer Succ without reaching the library; after a
        // failure, the next call tries again.
        const ErrorNo code = bInit ? ErrorNo::Succ : Murrel_Init();
        bInit = code == ErrorNo::Succ;
        if (!bInit) {
            PrintLog("Init NimbrelVoice failed!");
        }
        return code;
    }

    ErrorNo Poll() override {
        const ErrorNo code = Murrel_Poll(pollBuf.data(), static_cast<int>(pollBuf.size()));
        if (code != ErrorNo::Succ) {
            // An empty queue counts as success, so the caller cannot tell it from a notification
            // that was handled.
            return code == ErrorNo::PollMsgNo ? ErrorNo::Succ : code;
        }
        try {
            // The library reports no length, so the whole buffer goes in and the counts inside the
            // notification decide where it ends.
            const NoticeMessage notice = NoticeMessage::ParseFrom({pollBuf.data(), pollBuf.size()});
            if (notice.what == MSG_ON_JOINROOM_COMPLETE) {
                PrintLog("join room callback");
            }
            notice.RaiseOn(*this);
            return ErrorNo::Succ;
        } catch (const FormatError& error) {
            PrintLog(fmt::format("notifymsg,parse error, {}", error.what()));
            return ErrorNo::PollMsgParseErr;
        }
    }

    ErrorNo EnableLog(bool enable) override {
        if (!bInit) {
            return ErrorNo::NeedInit;
        }
        bPrintLog = enable;
        return Murrel_EnableLog(enable);
    }

    int GetRoomMembers(Text roomName, std::span<RoomMembers> members) override {
        if (!bInit) {
            return static_cast<int>(ErrorNo::NeedInit);
        }
        if (members.empty()) {
            // Without room for members, the library gets a null buffer and -1, and its answer is
            // passed on unread.
            return Murrel_GetRoomMembers(roomName, nullptr, -1);
        }
        std::array<char, 3072> membersBuf{};
        const int count = Murrel_GetRoomMembers(roomName, membersBuf.data(), static_cast<int>(membersBuf.size()));
        // The clamp covers both ends: an answer of 5 for a span of 3 fills 3, and a negative error
        // code fills none. The answer itself is returned unclamped, so it can exceed what was
        // filled.
        ReadMembers({membersBuf.data(), membersBuf.size()},
                    members.first(std::clamp<int>(count, 0, std::ssize(members))));
        return count;
    }

// Each entry of the list becomes one override. The call sits in a lambda so that it is evaluated
// only after Run has let it through.
#define MURREL_OPERATION(Result, name, parameters, beforeInit, call)                                                   \
    Result name parameters override {                                                                                  \
        return Run<Result>(#name, beforeInit, [&] { return call; });                                                   \
    }
#include "platform/voice/Operations.inc"
#undef MURREL_OPERATION

private:
    // The type of the refusal decides at compile time whether Init is checked: Anytime is a null
    // pointer, which could not be cast to a result code.
    template <class Result, class Refusal>
    Result Run(const char* operation, Refusal beforeInit, const auto& call) {
        PrintLog(operation);
        if constexpr (!std::is_null_pointer_v<Refusal>) {
            if (!bInit) {
                return static_cast<Result>(beforeInit);
            }
        }
        return call();
    }

    /// The buffer begins with the number of bytes that the members take.
    void ReadMembers(std::string_view buffer, std::span<RoomMembers> members) const {
        constexpr size_t First = sizeof(std::int32_t);
        const int total = RecordReader(buffer).Number();
        // A negative total would turn into a huge unsigned length and take in the whole rest of
        // the buffer, so it counts as 0. A total of 40 selects bytes 4 to 43.
        RecordReader entries(buffer.substr(First, std::max(total, 0)));
        try {
            for (RoomMembers& member : members) {
                // Braces evaluate from left to right, so the number is read before the text. If
                // the record runs short, the members already read stay filled and the others keep
                // what the caller put there.
                member = {entries.Number(), std::string(entries.Counted())};
            }
        } catch (const FormatError& error) {
            PrintLog(error.what());
        }
    }

    void PrintLog(std::string_view message) const {
        if (bPrintLog) {
            Log::Debug("Murrel: {}", message);
        }
    }

    bool bInit = false;
    bool bIsSetAppInfo = false;
    // On from the start, so that a failure in the constructor is logged before anyone can call
    // EnableLog.
    bool bPrintLog = true;
    // The texts of a parsed notification point in here, so they hold only until the next poll.
    std::array<char, 2048> pollBuf{};
};

} // namespace

INimbrelVoiceEngine& NimbrelVoice::GetEngine() {
    // Built at the first call; if several threads arrive together, one builds it and the others
    // wait.
    static NimbrelVoiceEngine instance;
    return instance;
}

} // namespace Nimbrel::Murrel
