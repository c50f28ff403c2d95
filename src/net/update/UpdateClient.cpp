/*
 * Asks the update server for hosts, verdicts and packs, and applies the packs to the local
 * folders. Each check opens its own `Link`, whose command goes out with the connection, and waits
 * frame by frame until an answer arrives or the link ends. The callbacks run inside
 * `TCPClientEx::Update`, which the waiting coroutine itself calls, so the link's state needs no
 * lock. `ICheckVersion` is the one check that keeps its link for further questions.
 */
#include "net/update/UpdateClient.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "net/transport/TCPClientEx.h"
#include "net/update/LZMA.h"
#include "net/update/LocalFolders.h"

#include <deque>

REGISTER(UpdateClient);

namespace {

void LogFailure() {
    Log::Info("连接更新服务器失败");
}

std::string VersionDigits() {
    return ReplaceAll(GameConfig::AppVersion, ".", "");
}

std::string CheckVersionCommand(int dataVersion) {
    return fmt::format("check_version:{}:{}:{}", GameConfig::TestPlatform, VersionDigits(), dataVersion);
}

/// An answer of at most one byte means that there is nothing to fetch.
bool IsPack(const std::optional<std::string>& answer) {
    return answer && answer->size() > 1;
}

int FirstByte(const std::optional<std::string>& answer, int otherwise) {
    // The raw value of the byte counts, not a digit: byte 1 gives 1, whereas the character '1'
    // would give 49. The cast keeps bytes above 127 from turning negative.
    return answer && !answer->empty() ? static_cast<uint8_t>(answer->front()) : otherwise;
}

void LogVerdict(int verdict, std::initializer_list<std::string_view> lines) {
    // A verdict without a matching line, such as an unknown byte, is simply not logged.
    if (verdict >= 0 && verdict < std::ssize(lines)) {
        Log::Info("{}", lines.begin()[verdict]);
    }
}

template <class Work>
bool TryToApply(Work apply) {
    try {
        apply();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("A pack of the update server was not applied: {}", error.what());
        LogFailure();
        return false;
    }
}

} // namespace

/// The link of one check. It closes when the check ends or is stopped.
class UpdateClient::Link {
public:
    /// `command` goes out as soon as the link opens, so that its answer can be in by the next frame.
    Link(const IPAddress& address, const std::string& command) {
        Socket->OnResult = [this](bool success) { state = success ? State::Open : State::Failed; };
        // A failed attempt stays `Failed`, since `Opens` would take `Closed` for a link that had
        // opened.
        Socket->OnDisconnected = [this] { state = state == State::Failed ? state : State::Closed; };
        Socket->OnMsgReceived = [this](std::string_view body) { answers.emplace_back(body); };
        Log::Info("开始连接到更新服务器");
        Socket->BeginConnect(address, GameConfig::UpdateServerPort);
        Socket->SendOnOpening(command);
    }

    ~Link() { Log::Info("断开更新服连接"); }

    Task<bool> Opens() {
        while (state == State::Connecting) {
            co_await NextFrame();
            Socket->Update();
        }
        co_return state != State::Failed;
    }

    /// To the command that went out last.
    Task<std::optional<std::string>> Answer(std::string name) {
        Log::Info("更新：{}", name);
        // There is no time limit here. If the server stays silent, the socket gives up after 180
        // seconds, the loss sets `Closed` and the loop ends. An answer that came in before the
        // loss is still returned.
        while (answers.empty() && state == State::Open) {
            co_await NextFrame();
            Socket->Update();
        }
        if (answers.empty()) {
            LogFailure();
            co_return std::nullopt;
        }
        // Answers carry no name and are matched to commands by order alone, so one must be taken
        // before the next question is asked.
        std::string answer = std::move(answers.front());
        answers.pop_front();
        co_return answer;
    }

    Task<std::optional<std::string>> Ask(std::string name, std::string command) {
        // On a closed link the command is dropped, and `Answer` then returns nothing at once
        // instead of waiting.
        Socket->Send(command);
        co_return co_await Answer(std::move(name));
    }

    const std::shared_ptr<TCPClientEx> Socket = std::make_shared<TCPClientEx>();

private:
    /// A link that opens and closes within one frame is Closed, and may still hold its answer.
    enum class State { Connecting, Open, Failed, Closed };

    State state = State::Connecting;
    std::deque<std::string> answers;
};

void UpdateClient::OnCreate() {
    Ins = this;
}

int UpdateClient::Percent() const {
    // The pointer is weak, so asking for progress does not keep a finished check's link open;
    // without a link the result is 0.
    const std::shared_ptr<TCPClientEx> running = client.lock();
    return running ? running->Percent.load() : 0;
}

Task<int> UpdateClient::IVerHost() {
    const auto host =
        co_await Ask("ver_host", fmt::format("ver_host:{}:{}", GameConfig::TestPlatform, VersionDigits()));
    // An answer below two bytes is no host name, and the current host then stays in use.
    if (!host || host->size() < 2) {
        co_return 0;
    }
    GameConfig::MainServerHost = *host;
    co_return 1;
}

Task<int> UpdateClient::IStoreURL() {
    const auto address = co_await Ask("store_url", "store_url:" + GameConfig::TestPlatform);
    if (!address || address->empty()) {
        co_return 0;
    }
    GameData::StoreURL = *address;
    co_return 1;
}

Task<int> UpdateClient::ICheckObsolete() {
    // A missing answer is passed on as `NoAnswer`, so the caller can tell it from a verdict.
    const int verdict = FirstByte(co_await Ask("check_obsoleted", "check_obsolete:" + VersionDigits()), NoAnswer);
    LogVerdict(verdict, {"版本过时", "正常", "可以更新"});
    co_return verdict;
}

Task<> UpdateClient::ICheckVersion() {
    int version = LocalFolders::DataVersion();
    const std::unique_ptr<Link> link = co_await Connect(CheckVersionCommand(version));
    std::optional<std::string> answer;
    if (link) {
        answer = co_await link->Answer("check_version");
    }
    // Packs are applied one after another: from version 3 a pack may lead to 5, the next question
    // names 5, and an answer of one byte ends the loop. Without a link `answer` is empty, so the
    // body never touches a null `link`.
    while (IsPack(answer) && TryToApply([&] { LZMA::Decompress(*answer, LocalFolders::UpdatePath()); })) {
        // Read back from the folder, because the version file inside the pack decides what has
        // been reached.
        const int reached = LocalFolders::DataVersion();
        Log::Info("热更数据版本：{}", reached);
        if (reached <= version) {
            LogFailure(); // Asking again would bring the same pack for ever.
            break;
        }
        version = reached;
        answer = co_await link->Ask("check_version", CheckVersionCommand(version));
    }
}

Task<> UpdateClient::ICheckAsset() {
    const auto answer =
        co_await Ask("check_asset", fmt::format("check_asset:{}:{}:{}", GameConfig::TestPlatform,
                                                GameConfig::UpdateVersion, LocalFolders::AssetVersion()));
    // The mark comes after unpacking: if that throws, the old asset version remains and the next
    // check asks for the pack again. `answer` is dereferenced only on the branch that has tested
    // it.
    const auto apply = [&] {
        LZMA::Decompress(*answer, LocalFolders::AssetDir());
        LocalFolders::MarkAssetsCurrent();
    };
    if (answer && !IsPack(answer)) {
        Log::Info("没有需要热更的资源");
    } else if (answer && TryToApply(apply)) {
        Log::Info("热更资源成功");
    }
}

Task<int> UpdateClient::ICheckAlive() {
    const int verdict = FirstByte(co_await Ask("check_alive", "check_alive:" + GameConfig::UpdateVersion), NoAnswer);
    LogVerdict(verdict, {"维护中", "正常"});
    // Here silence counts as maintenance, unlike in `ICheckObsolete`.
    co_return verdict == NoAnswer ? Maintenance : verdict;
}

Task<std::unique_ptr<UpdateClient::Link>> UpdateClient::Connect(std::string command) {
    const std::optional<IPAddress> address = IPAddress::Resolve(GameConfig::UpdateServerHost);
    if (!address) {
        ErrCallback.Raise();
        co_await NextFrame(); // A task that the listener has stopped ends here, before it can start its next check.
        co_return nullptr;
    }
    // The callbacks hold the link's address, so it lives on the heap and only its pointer is
    // handed on.
    auto link = std::make_unique<Link>(*address, command);
    // Set before the wait, so that `Percent` can follow the link from the start.
    client = link->Socket;
    if (!co_await link->Opens()) {
        LogFailure();
        co_return nullptr;
    }
    co_return link;
}

Task<std::optional<std::string>> UpdateClient::Ask(std::string name, std::string command) {
    // The link lives in this coroutine until the answer is in and closes on return, or when the
    // task is destroyed early.
    const std::unique_ptr<Link> link = co_await Connect(std::move(command));
    if (!link) {
        co_return std::nullopt;
    }
    co_return co_await link->Answer(std::move(name));
}
