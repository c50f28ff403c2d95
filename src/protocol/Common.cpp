/*
 * Builds and reads the payloads that carry protobuf messages, and converts dates, ids and labels
 * to and from text. PackMsg writes the two type bytes that UnpackMsgType reads and UnpackMsg
 * skips, so the three have to change together. String2Time checks its result by way of
 * Time2String, and getid numbers its slots by TimeSince2017. TitleStr and FirstUp work on decoded
 * characters rather than bytes, so letters beyond ASCII are handled too. Of all this, only getid
 * keeps state that changes, under its own mutex.
 */
#include "protocol/Common.h"

#include "engine/core/Errors.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <mutex>
#include <thread>

namespace {

constexpr size_t TypeSize = 2;
constexpr std::string_view TimePattern = "yyyyMMddHHmmss";
// Each character may occur only once, or two ids could share a text. A new order would change how
// existing ids read.
constexpr std::string_view IdDigits = "K7mQ2xRb9TfWc4HnZp6LsAe1VgYd8JuCw3NhEk5BtXa0FrMyGvDjPqSzUiOlIo_";
constexpr int64_t IdSlotMilliseconds = 100;
constexpr int64_t IdsPerSlot = 10'000;

/// Knows the case of every script, whatever locale the player's system is set to.
locale_t Unicode() {
    // Made once and kept for the life of the process. Without the UTF-8 locale, only the plain C
    // rules for letters apply.
    static const locale_t locale = [] {
        const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return utf8 != nullptr ? utf8 : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

bool IsLetter(char32_t character) {
    return iswalpha_l(character, Unicode()) != 0;
}

bool IsLower(char32_t character) {
    return iswlower_l(character, Unicode()) != 0;
}

// The apostrophe keeps "don't" one word; otherwise it would come out as "Don'T".
bool ContinuesWord(char32_t character) {
    return iswalnum_l(character, Unicode()) != 0 || character == U'\'';
}

} // namespace

std::string Common::PackMsg(const google::protobuf::Message& message, Msg::MsgType type) {
    // Low byte first: type 0x0102 is written as 02 01.
    std::string body{static_cast<char>(type & 0xFF), static_cast<char>(type >> 8)};
    // Appends, where SerializeToString would overwrite the type bytes.
    message.AppendToString(&body);
    return body;
}

Msg::MsgType Common::UnpackMsgType(std::string_view body) {
    if (body.size() < TypeSize) {
        throw FormatError("a payload is too short to hold a message type");
    }
    // Goes through uint8_t because char may be signed, and a byte from 0x80 up would then spread
    // ones over the higher bits.
    return static_cast<Msg::MsgType>(static_cast<uint8_t>(body[0]) | static_cast<uint8_t>(body[1]) << 8);
}

void Common::UnpackMsg(std::string_view body, google::protobuf::Message& message) {
    // Called only for its length check, without which remove_prefix could run past the end. The
    // type is not compared with the message.
    UnpackMsgType(body);
    body.remove_prefix(TypeSize);
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(body.data()),
                                                 static_cast<int>(body.size()));
    // The merge alone may stop early at an end tag and still report success. After a failure,
    // `message` may hold part of the payload.
    if (!message.MergeFromCodedStream(&input) || !input.ConsumedEntireMessage()) {
        throw FormatError("a payload is not a valid " + message.GetTypeName());
    }
    // What a peer sent beyond the schema is not ours to keep, nor to pass on when the message is sent again.
    message.DiscardUnknownFields();
}

std::string Common::Time2String(DateTime time) {
    return time.Utc().Format(TimePattern);
}

DateTime Common::String2Time(std::string_view text) {
    if (text.size() == TimePattern.size()) {
        const auto field = [text](size_t start, size_t length) { return Parse<int>(text.substr(start, length)); };
        const DateTime time =
            DateTime::FromUtc({field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2)});
        // Only text that formats back to itself is accepted, so a field that was read leniently or
        // carried over into the next one ends in the error below.
        if (Time2String(time) == text) {
            return time;
        }
    }
    ThrowUnreadable(text, TimePattern);
}

Duration Common::TimeSince2017(DateTime time) {
    return time - DateTime::FromLocal({.Year = 2017});
}

std::string Common::ID2String(int64_t id) {
    std::string text;
    auto rest = static_cast<uint64_t>(id);
    // Runs at least once, so that 0 gives one digit instead of an empty text. The lowest digit is
    // found first, hence the insertion at the front.
    do {
        text.insert(text.begin(), IdDigits[rest % IdDigits.size()]);
        rest /= IdDigits.size();
    } while (rest != 0);
    return text;
}

int64_t Common::getid() {
    static std::mutex mutex;
    static int64_t slotBase = 0;
    static int64_t usedInSlot = 0;
    const std::lock_guard lock(mutex);
    for (;;) {
        // Dividing before multiplying cuts the time down to its slot: 250 ms is slot 2, whose ids
        // run from 20,000 to 29,999.
        const int64_t base = TimeSince2017(DateTime::Now()).TotalMilliseconds() / IdSlotMilliseconds * IdsPerSlot;
        if (base != slotBase) {
            slotBase = base;
            usedInSlot = 0;
            return base;
        }
        if (usedInSlot < IdsPerSlot - 1) {
            ++usedInSlot;
            return base + usedInSlot;
        }
        // The slot is used up: everyone waits for the next one.
        std::this_thread::sleep_for(std::chrono::milliseconds(IdSlotMilliseconds));
    }
}

std::string Common::TitleStr(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    auto word = std::ranges::find_if(characters, IsLetter);
    while (word != characters.end()) {
        const auto end = std::find_if_not(word, characters.end(), ContinuesWord);
        // A word without a small letter is left alone: "USA" stays, while "hELLO" becomes "Hello".
        if (std::any_of(word, end, IsLower)) {
            // The whole word is lowered first, since doing it after the next step would undo the
            // capital.
            std::transform(word, end, word, [](char32_t character) { return towlower_l(character, Unicode()); });
            *word = towupper_l(*word, Unicode());
        }
        word = std::find_if(end, characters.end(), IsLetter);
    }
    return EncodeUtf8(characters);
}

std::string Common::FirstUp(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    // Repeated spaces leave empty words behind: "  big  red" becomes "Big red", and spaces alone
    // give an empty text.
    std::erase(words, "");
    if (!words.empty()) {
        words.front() = TitleStr(words.front());
    }
    return Join(words, " ");
}
