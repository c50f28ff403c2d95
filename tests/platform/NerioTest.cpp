/*
 * Tests the bridge to the native side from the bottom up: JSON records, the passing on of messages
 * and the lookup of native functions. A text goes in through MessageCenter, waits for a frame and
 * comes out as an event of NerioEvent, whereas a crash report is answered within the call. These
 * objects are shared by the whole process, so a listener is tied to a rig or unsubscribed by hand.
 */
#include "platform/nerio/AndroidConnector.h"
#include "platform/nerio/DataGenerator.h"
#include "platform/nerio/HeskPlatform.h"
#include "platform/nerio/MessageCenter.h"
#include "platform/nerio/NerioEvent.h"
#include "tests/platform/PlatformRig.h"
#include "tests/support/ExpectedError.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Nerio;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(NerioRecords, ReadBothSpellingsAndKeepTokensOutOfTheLog) {
    // The record mixes plain keys with underscored ones. The flag appears in both forms and ends
    // as 0, the null and the unknown key do no harm, and of the two tokens of type 3 the first one
    // counts. Its expiration does not fit in 32 bits.
    const LoginRet login = LoginRet::ParseJson(R"({"flag": 5, "_flag": 0, "platform": 1, "open_id": null, "other": [],
        "pf_key": "secret key", "_token": [{"type": 1, "value": "secret im"}, {"type": 3, "_value": "secret first",
        "expiration": 9000000000}, {"type": 3, "value": "secret second"}]})");
    EXPECT_EQ(login.flag, 0);
    EXPECT_EQ(login.GetAccessToken(), "secret first");
    EXPECT_EQ(login.GetTokenExpireByType(3), 9'000'000'000);
    // Every confidential value here contains the word secret, so one search covers the pf_key and
    // all the tokens.
    EXPECT_THAT(login.ToString(), Not(HasSubstr("secret")));
    EXPECT_EQ(PersonInfo::ParseJson(R"({"_provice": "north"})").province, "north");
    EXPECT_EQ(TypeInfoLink().ToJson(), R"({"type":"TypeInfoLink","pictureUrl":"","targetUrl":""})");
}

TEST(NerioRecords, AValueThatDoesNotFitAbandonsTheWholeRecord) {
    // The first four are wrong as a flag: a string, a fraction, a number above 2147483647 and
    // null. The next two give a valid flag and put the misfit in a later field, and the last is
    // not JSON. Even open_id, which was read before the flag, must come back empty.
    for (const char* misfit : {R"("0")", "0.5", "4000000000", "null", R"(0, "token": [3])", R"(0, "pf": 1)", "0 0"}) {
        const LoginRet login = LoginRet::ParseJson(fmt::format(R"({{"open_id": "a", "flag": {}}})", misfit));
        EXPECT_EQ(login.flag, eFlag::eFlag_Error) << misfit;
        EXPECT_EQ(login.open_id, "") << misfit;
    }
    EXPECT_EQ(NoticeInfoList::ParseJson(R"({"_notice_list": [{"msg_id": "7"}]})").at(0).msg_id, "7");
    EXPECT_TRUE(NoticeInfoList::ParseJson(R"({"_notice_list": {}})").empty());
    EXPECT_TRUE(NoticeInfoList::ParseJson("[]").empty());
}

TEST(NerioBridge, DispatchesOneTextAFrameAndSurvivesBadOnes) {
    PlatformRig rig({.Headless = true});
    std::vector<std::string> heard;
    NerioEvent::Instance().OnWebProgressChangedEvent.Join(
        &rig, [&](const std::string& url, float progress) { heard.push_back(fmt::format("{} {}", url, progress)); });
    // The texts arrive from another thread, which is joined before the first step, so all seven
    // are waiting by then. The order in which they were sent is kept.
    std::jthread([] {
        for (const char* text :
             {R"({"url": "http://a", "progress": 50.0, "NerioMethod": "OnWebProgressChanged"})", "", R"({"flag": 0})",
              R"({"NerioMethod": "onwebclose"})", R"({"NerioMethod": "OnWebClose", })",
              R"({"NerioMethod": "OnWebProgressChanged", "url": "b", "progress": 50})",
              R"({"NerioMethod": "OnWebProgressChanged", "url": "c", "progress": 1e2})"}) {
            // The returned buffer belongs to the caller and is released with free.
            std::free(MessageCenter::NativeConsumer(text));
        }
    }).join();

    // Progress has to be written as a fraction or with an exponent: 50.0 and 1e2 pass, while the
    // plain 50 is refused with this error. The text after it is still dispatched, at the fifth
    // step.
    const ExpectedError refused("a number with a fraction");
    rig.Step(4);
    EXPECT_THAT(heard, ElementsAre("http://a 50"));
    rig.Step();
    EXPECT_THAT(heard, ElementsAre("http://a 50", "c 100"));
}

TEST(NerioBridge, AnswersACrashReportAtOnce) {
    constexpr std::string_view Request = R"({"NerioMethod": "OnCrashExtMessageNotify"})";
    auto& event = NerioEvent::Instance().CrashReportMessageEvent;
    const int first = event.Subscribe([] { return "first"; });
    const int last = event.Subscribe([] { return "last"; });
    // No frame is stepped, since the reply is the return value. With several subscribers the last
    // one's answer is used, and with none the answer is empty.
    EXPECT_EQ(MessageCenter::MessageConsumer(Request), "last");
    event.Unsubscribe(first);
    event.Unsubscribe(last);
    EXPECT_EQ(MessageCenter::MessageConsumer(Request), "");
}

TEST(NerioBridge, SimulatesTheOutcomesOfTheSettingsFile) {
    PlatformRig rig({.Headless = true});
    const TemporaryFolder folder;
    // Points the settings at a folder of the test's own, where no file exists yet. Load then finds
    // nothing, and the simulated login succeeds.
    CallbackStates::File = folder / "CallbackSettings.txt";
    EXPECT_FALSE(CallbackStates::Load());
    MessageCenter::Instance()->NotifyLogin();

    CallbackStates states;
    states.loginState = "eFlag_Vexu_NotSupportApi";
    states.wakeupState = "never";
    states.Update();
    // The states go through the file and back before use, so writing and reading are tested along
    // with their effect.
    DataGenerator::Instance().States = CallbackStates::Load().value();
    MessageCenter::Instance()->NotifyLogin();
    EXPECT_THAT(rig.LoginResults, ElementsAre("0:", "-1:[[vexu_not_support]]"));
    EXPECT_FALSE(DataGenerator::Instance().WakeupData());
}

TEST(NerioConnector, FindsEveryEntryPointAndNamesWhatIsMissing) {
// The included list calls this macro once for each entry point, so a new entry is checked without
// a change here. The name is printed if the lookup fails.
#define NERIO_ENTRY_POINT(Result, name, parameters) EXPECT_TRUE(AndroidConnector::name.Exists()) << #name;
#include "platform/nerio/EntryPoints.inc"
#undef NERIO_ENTRY_POINT
    EXPECT_FALSE(HeskPlatform::Instance().HeskGetLocationInfo());
    EXPECT_EQ(HeskPlatform::Instance().HeskOpenEmbeddedWebView("http://a"), -1);

    NativeLibrary missing("Nowhere");
    // The two errors differ: a library that cannot be loaded is named alone, while a function
    // missing from a loaded one is named together with its library.
    EXPECT_THAT([&] { missing.Require("Login"); },
                testing::ThrowsMessage<NativeError>(HasSubstr("load DLL 'Nowhere'")));
    EXPECT_THAT([] { AndroidConnector::Library.Require("Fly"); },
                testing::ThrowsMessage<NativeError>(HasSubstr("named 'Fly' in 'NerioAdapter'")));
}

} // namespace
