#pragma once

/// Lends the microphone, the speaker and the relay's address to the local voice library, which has none of its own.
class VoiceDevices {
public:
    /// Does nothing if the voice library is another one.
    static void HandToLibrary();
};
