/*
 * Turns the bytes of one polled notification into a typed event on the engine. ParseFrom reads
 * three integers and two counted texts through a RecordReader, and RaiseOn picks the event by the
 * kind. Kinds that it does not list go on to RaiseFieldList, which splits payloads at bars, while
 * member-voice payloads are binary and get a RecordReader of their own. Values are read completely
 * before the first Raise, so a malformed payload throws without half of its events having gone
 * out.
 */
#include "platform/voice/NoticeMessage.h"

#include "engine/core/Errors.h"
#include "engine/core/strings/Parse.h"
#include "platform/voice/INimbrelVoiceEngine.h"

#include <cstring>

namespace Nimbrel::Murrel {

namespace {

/// The second integer of a member-voice notification.
enum { OneRoom = 1, SeveralRooms = 3 };

/// A payload of fields between bars. With fewer than its kind needs, all of them read as empty, or 0.
class FieldList {
public:
    // Surplus fields are accepted. With 3 needed, "a|b" is not whole, and even its first two
    // fields then read as empty.
    FieldList(std::string_view payload, size_t needed)
        : fields(Split(payload, '|')), isWhole(fields.size() >= needed) {}

    // The index has to stay below the number of fields needed, since a whole list promises no more
    // than that and `at` throws beyond the end.
    std::string Text(size_t index) const { return isWhole ? fields.at(index) : ""; }
    int Number(size_t index) const { return isWhole ? Parse<int>(fields.at(index)) : 0; }
    SpeechLanguageType Spoken(size_t index) const { return static_cast<SpeechLanguageType>(Number(index)); }

private:
    // Has to be declared before isWhole: members are initialised in the order of declaration, and
    // isWhole counts these.
    std::vector<std::string> fields;
    bool isWhole;
};

// The first integer counts the members, and the payload holds two integers for each: a count of 2
// takes 16 bytes and gives a list of 4. A negative count raises the event with an empty list and
// 0.
void RaiseOneRoom(const NoticeMessage& notice, const INimbrelVoiceEngine& engine) {
    RecordReader payload(notice.custom);
    std::vector<int> pairs;
    for (int i = 0; i < notice.intArg1; ++i) {
        pairs.push_back(payload.Number());
        pairs.push_back(payload.Number());
    }
    engine.OnMemberVoiceEvent.Raise(pairs, std::max(notice.intArg1, 0));
}

// The text alternates rooms and counts, and the payload holds the pairs of all rooms in a row. For
// "a$2$b$1" the first two pairs belong to a and the third to b, which is why one reader runs
// through all rooms.
void RaiseSeveralRooms(const NoticeMessage& notice, const INimbrelVoiceEngine& engine) {
    struct Speaker {
        std::string Room;
        int Member;
        int Status;
    };
    RecordReader payload(notice.custom);
    const std::vector<std::string> roomsAndCounts = Split(notice.strArg, '$');
    // Collected first and raised afterwards, because a payload that ends early may be noticed only
    // at a later room.
    std::vector<Speaker> speakers;
    // A last piece without a partner is left out, such as the one after a closing '$'.
    for (size_t i = 0; i + 1 < roomsAndCounts.size(); i += 2) {
        for (int left = Parse<int>(roomsAndCounts[i + 1]); left > 0; --left) {
            // The braces fix the order of the two reads; as plain function arguments they could be
            // swapped.
            speakers.push_back({roomsAndCounts[i], payload.Number(), payload.Number()});
        }
    }
    for (const Speaker& speaker : speakers) {
        engine.OnRoomMemberVoiceEvent.Raise(speaker.Room, speaker.Member, speaker.Status);
    }
}

// Handles the kinds whose payload is a list of fields. The arguments are evaluated before Raise
// runs, so a number that cannot be read throws with nothing raised.
void RaiseFieldList(const NoticeMessage& notice, const INimbrelVoiceEngine& engine) {
    const auto code = static_cast<CompleteCode>(notice.intArg1);
    const std::string text(notice.strArg);
    switch (notice.what) {
    case MSG_ON_SPEECH_TRANSLATE: {
        const FieldList list(notice.custom, 3);
        // The event takes the fields in another order than the payload: "1|x|y" arrives as y, x, 1
        // after the code and the text.
        return engine.OnSpeechTranslate.Raise(code, text, list.Text(2), list.Text(1), list.Number(0));
    }
    case MSG_ON_RSTS: {
        const FieldList list(notice.custom, 5);
        return engine.OnRSTS.Raise(code, list.Spoken(0), list.Spoken(1), text, list.Text(4), list.Text(3),
                                   list.Number(2));
    }
    case MSG_ON_TTS: {
        const FieldList list(notice.custom, 2);
        return engine.OnTextToSpeech.Raise(code, text, list.Spoken(0), list.Text(1));
    }
    case MSG_ON_TTT: {
        const FieldList list(notice.custom, 3);
        return engine.OnTextTranslate.Raise(code, list.Spoken(0), text, list.Spoken(1), list.Text(2));
    }
    case MSG_ON_TRANSLATE_TEXT: {
        const FieldList list(notice.custom, 4);
        return engine.OnRealTimeTranslateText.Raise(list.Text(3), list.Number(1), list.Text(2), list.Number(0), text);
    }
    case MSG_ON_REPORT_ABROAD: {
        const FieldList list(notice.custom, 2);
        return engine.OnSTTReport.Raise(code, text, list.Text(0), list.Text(1));
    }
    // A kind that is unknown here as well is dropped without an error.
    default:
        return;
    }
}

} // namespace

int RecordReader::Number() {
    // The bytes are copied as they lie, which gives the right number only on a little-endian
    // machine.
    static_assert(std::endian::native == std::endian::little);
    std::int32_t number = 0;
    // Copied rather than cast, because a text of any length may come before the integer and leave
    // it unaligned.
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
}

// The bytes 3 0 0 0 followed by "abc" give "abc" and move the reader on by seven. A length of 0
// gives an empty text.
std::string_view RecordReader::Counted() {
    return Take(Number());
}

std::string_view RecordReader::Take(int count) {
    // The test for negative counts has to stay, as cmp_greater compares by true value and would
    // let them pass.
    if (count < 0 || std::cmp_greater(count, rest.size())) {
        throw FormatError("a record of the voice library reaches past its end");
    }
    // The exchange stores the shortened rest and returns the old one, which is then cut: from
    // "abcdef", taking 2 returns "ab" and leaves "cdef".
    return std::exchange(rest, rest.substr(count)).substr(0, count);
}

NoticeMessage NoticeMessage::ParseFrom(std::string_view buffer) {
    RecordReader record(buffer);
    // Initialisers in braces run in order, so the order of these members is the order of the
    // record. The shortest record has 20 bytes: three integers and two lengths of 0. Whatever
    // follows the second text is ignored, as Poll passes its whole buffer.
    return {.what = record.Number(),
            .intArg1 = record.Number(),
            .intArg2 = record.Number(),
            .strArg = record.Counted(),
            .custom = record.Counted()};
}

void NoticeMessage::RaiseOn(const INimbrelVoiceEngine& engine) const {
    // Converted up front for the many kinds that carry a code; for member voices and the mute
    // state the same integer is used as a plain number.
    const auto code = static_cast<CompleteCode>(intArg1);
    const std::string text(strArg);
    const std::string payload(custom);
    switch (what) {
    case MSG_ON_JOINROOM_COMPLETE:
        return engine.OnJoinRoomCompleteEvent.Raise(code, text, intArg2);
    case MSG_ON_QUITROOM_COMPLETE:
        return engine.OnQuitRoomCompleteEvent.Raise(code, text, intArg2);
    case MSG_ON_UPLOADFILE_COMPLETE:
        return engine.OnUploadReccordFileCompleteEvent.Raise(code, text, payload);
    case MSG_ON_DOWNFILE_COMPLETE:
        return engine.OnDownloadRecordFileCompleteEvent.Raise(code, text, payload);
    case MSG_ON_MEMBER_VOICE:
        // A member-voice notification with any other value here raises nothing.
        if (intArg2 == OneRoom) {
            RaiseOneRoom(*this, engine);
        } else if (intArg2 == SeveralRooms) {
            RaiseSeveralRooms(*this, engine);
        }
        return;
    case MSG_ON_APPLY_AUKEY_COMPLETE:
        return engine.OnApplyMessageKeyCompleteEvent.Raise(code);
    case MSG_ON_PLAYFILE_COMPLETE:
        return engine.OnPlayRecordFilCompleteEvent.Raise(code, text);
    case MSG_ON_SPEECH_TO_TEXT:
        return engine.OnSpeechToTextEvent.Raise(code, text, payload);
    case MSG_ON_ROOM_OFFLINE:
        return engine.OnStatusUpdateEvent.Raise(code, text, intArg2);
    case MSG_ON_STREAM_SPEECH_TO_TEXT:
        return engine.OnStreamSpeechToTextEvent.Raise(code, intArg2, payload, text);
    case MSG_ON_ROLE_CHANGED:
        // Only the first byte of the payload counts. An empty payload gives 0, because c_str
        // always ends in a null character.
        return engine.OnRoleChangeCompleteEvent.Raise(code, text, intArg2, static_cast<std::uint8_t>(*payload.c_str()));
    case MSG_ON_EVENT_NOTIFY:
        return engine.OnEventUpdateEvent.Raise(static_cast<Event>(intArg1), text);
    case MSG_ON_MUTE_STATE:
        return engine.OnMuteSwitchState.Raise(intArg1);
    case MSG_ON_REPORT_PLAYER:
    case MSG_ON_REPORT_KEY_WORDS:
        // Both kinds arrive at the same event, and handlers are not told which one it was.
        return engine.OnReportPlayer.Raise(code, text);
    case MSG_ON_UPLOAD_SAVEDATA_COMPLETE:
        return engine.OnSaveRecFileIndexEvent.Raise(code, text, intArg2);
    case MSG_ON_SYNCHROMEMINFO_NOTIFY:
        return engine.OnRoomMemberInfo.Raise(code, text, intArg2, payload);
    case MSG_ON_ENABLE_TRANSLATE:
        return engine.OnEnableTranslate.Raise(code, text, static_cast<RealTimeTranslateType>(intArg2));
    case MSG_ON_ENABLE_MAGIC_VOICE:
        return engine.OnEnableMagicVoice.Raise(code, text, payload, intArg2 != 0);
    case MSG_ON_TTS_STREAM:
        return engine.OnTextToStreamSpeech.Raise(code, text, intArg2);
    case MSG_ON_ENABLE_RECV_MAGIC_VOICE:
        return engine.OnEnableRecvMagicVoice.Raise(code, text, intArg2 != 0);
    default:
        return RaiseFieldList(*this, engine);
    }
}

} // namespace Nimbrel::Murrel
