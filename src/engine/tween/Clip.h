#pragma once

#include "engine/core/Shared.h"
#include "engine/core/strings/Xml.h"
#include "engine/tween/Ease.h"

/// The keyframes of one field of one node.
struct ClipTrack {
    struct Key {
        float Time = 0;
        /// As written. Keys that are no numbers, such as a sprite's name, hold until the next one.
        std::string Text;
        Vec4 Numbers{0};
        /// How many of the numbers count; 0 for a text.
        int Count = 0;
    };

    static ClipTrack Read(const XmlElement& element);

    const Key& KeyAt(float time) const;
    Vec4 NumbersAt(float time) const;

    std::string NodePath;
    std::string Field;
    std::vector<Key> Keys;
    Ease Easing = Ease::InOutSine;
    /// The node may be missing, as in a clip that several models share.
    bool Optional = false;
    std::string Where;
};

/// A named piece of animation, and the actions that it calls along the way.
struct Clip {
    struct Event {
        float Time = 0;
        std::string Call;
    };

    static Clip Read(const XmlElement& element);

    std::string Name;
    /// The trigger that switches to this clip; its name unless another is given.
    std::string Trigger;
    /// The clip that follows it, if any.
    std::string Next;
    float Length = 0;
    bool Loops = false;
    std::vector<ClipTrack> Tracks;
    std::vector<Event> Events;
};

/// The clips of one animated thing.
struct ClipSet {
    /// Null if there is none of that name.
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> Clips;
};

/// The name of a file in content/clips/, or an element that holds <Clip> elements.
template <>
struct TextForm<Shared<const ClipSet>> {
    static Shared<const ClipSet> Read(std::string_view name);
    static Shared<const ClipSet> Read(const XmlElement& element);
};
