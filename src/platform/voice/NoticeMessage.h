#pragma once

#include <string_view>

namespace Nimbrel::Murrel {

class INimbrelVoiceEngine;

/// Reads the library's little-endian integers and counted texts. Reaching past the end throws FormatError.
class RecordReader {
public:
    explicit RecordReader(std::string_view bytes) : rest(bytes) {}

    int Number();
    /// A length, and then that many bytes.
    std::string_view Counted();

private:
    std::string_view Take(int count);

    std::string_view rest;
};

/// One notification of the voice library, as a view of the buffer that it was polled into.
struct NoticeMessage {
    /// Throws FormatError if a length reaches past the buffer.
    static NoticeMessage ParseFrom(std::string_view buffer);

    /// Raises the event of its kind, if there is one. Throws FormatError, with nothing raised, if the payload does
    /// not hold what it announces.
    void RaiseOn(const INimbrelVoiceEngine& engine) const;

    /// A `NoticeMessageType`.
    int what = -1;
    /// For most kinds, the completion code.
    int intArg1 = 0;
    int intArg2 = 0;
    std::string_view strArg;
    std::string_view custom;
};

} // namespace Nimbrel::Murrel
