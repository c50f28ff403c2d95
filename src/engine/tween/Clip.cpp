/*
 * Reads keyframed clips from XML and samples their tracks at a given time. Each key goes from text
 * to a time, its raw value and up to four numbers; KeyAt then finds the key in force and NumbersAt
 * blends it with the next. Both search by time, so they rely on the order that ClipTrack::Read
 * checks, and they need at least one key. Sets loaded by name are cached and shared.
 */
#include "engine/tween/Clip.h"

#include "engine/core/strings/Strings.h"
#include <algorithm>
#include <fmt/format.h>
#include <map>

namespace {

// Leaves Count at 0 when the text is not one to four numbers, which marks the key as plain text
// for TrackBinding.
void ReadNumbers(ClipTrack::Key& key, bool isColor) {
    if (isColor) {
        const Color color = TextForm<Color>::Read(key.Text);
        key.Numbers = {color.r, color.g, color.b, color.a};
        key.Count = 4;
        return;
    }
    const auto words = Words(key.Text);
    const auto isNumber = [](const std::string& word) { return TryParse<float>(word).has_value(); };
    if (words.empty() || words.size() > 4 || !std::ranges::all_of(words, isNumber)) {
        return;
    }
    key.Count = static_cast<int>(words.size());
    // Missing numbers are filled by repeating the given ones: "2" becomes 2 2 2 2, so one number
    // can scale all axes. Count still says how many were written.
    for (int i = 0; i < Vec4::length(); ++i) {
        key.Numbers[i] = Parse<float>(words[i % key.Count]);
    }
}

ClipTrack::Key ReadKey(std::string_view text, bool isColor) {
    // The first colon ends the time, so the value may contain more of them.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        ThrowUnreadable(text, "\"time: value\"");
    }
    ClipTrack::Key key{Parse<float>(text.substr(0, colon)), std::string(Trim(text.substr(colon + 1)))};
    ReadNumbers(key, isColor);
    return key;
}

} // namespace

ClipTrack ClipTrack::Read(const XmlElement& element) {
    element.AllowOnly({"node", "field", "keys", "ease", "optional"});
    ClipTrack track;
    track.NodePath = element.Get<std::string>("node", "");
    track.Field = element.Get("field");
    track.Easing = element.Get("ease", track.Easing);
    track.Optional = element.Get("optional", false);
    track.Where = element.Where;
    const std::string keys = element.Get("keys");
    try {
        for (const std::string& key : Split(keys, ';')) {
            // TrackBinding::ShowField tests for the same ending when it writes the value back;
            // change both together.
            track.Keys.push_back(ReadKey(key, ToLower(track.Field).ends_with("color")));
        }
    } catch (const FormatError& error) {
        element.Fail(error.what());
    }
    // Equal times are allowed and make a jump: with "0: 0; 1: 5; 1: 9" the value nears 5 and is 9
    // from time 1 on.
    if (!std::ranges::is_sorted(track.Keys, {}, &Key::Time)) {
        element.Fail("the keys are not in the order of their times");
    }
    return track;
}

// Gives the last key at or before the time, or the first key if the time lies before them all.
// With keys at 0, 1 and 2, time 1.5 gives the one at 1.
const ClipTrack::Key& ClipTrack::KeyAt(float time) const {
    const auto after = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    return after == Keys.begin() ? *after : *(after - 1);
}

Vec4 ClipTrack::NumbersAt(float time) const {
    const Key& from = KeyAt(time);
    // KeyAt returns a reference into Keys, so comparing addresses tells whether a next key exists.
    // Past the last key its value holds.
    if (&from == &Keys.back()) {
        return from.Numbers;
    }
    const Key& to = *(&from + 1);
    // Unclamped, because eases such as OutBack go beyond the target on the way.
    return LerpUnclamped(from.Numbers, to.Numbers, Eased(Easing, InverseLerp(from.Time, to.Time, time)));
}

Clip Clip::Read(const XmlElement& element) {
    element.AllowOnly({"name", "trigger", "next", "length", "loop"});
    Clip clip;
    clip.Name = element.Get("name");
    clip.Trigger = element.Get("trigger", clip.Name);
    clip.Next = element.Get<std::string>("next", "");
    clip.Loops = element.Get("loop", false);
    for (const XmlElement& child : element.Children) {
        if (child.Tag == "Track") {
            clip.Tracks.push_back(ClipTrack::Read(child));
            // The keys are sorted, so the last one is the latest.
            clip.Length = std::max(clip.Length, clip.Tracks.back().Keys.back().Time);
        } else if (child.Tag == "Event") {
            clip.Events.push_back({child.Get<float>("time"), child.Get("call")});
            clip.Length = std::max(clip.Length, clip.Events.back().Time);
        } else {
            child.Fail("a clip holds <Track> and <Event> elements");
        }
    }
    // A given length replaces the computed one. A longer one holds the end for a while before the
    // clip loops or ends.
    clip.Length = element.Get("length", clip.Length);
    // ClipPlayer walks the events by index and stops at the first that is not due, so a late one
    // would hold up those behind it.
    if (!std::ranges::is_sorted(clip.Events, {}, &Event::Time)) {
        element.Fail("the events are not in the order of their times");
    }
    return clip;
}

// The first of several clips with the same name wins. The pointer goes into Clips and lasts until
// that vector changes.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found != Clips.end() ? &*found : nullptr;
}

Shared<const ClipSet> TextForm<Shared<const ClipSet>>::Read(std::string_view name) {
    static std::map<std::string, Shared<const ClipSet>> loaded;
    // The whole text is the key, so "walk run" and "run walk" are two sets. If loading throws, the
    // entry stays empty and the next call tries again.
    Shared<const ClipSet>& set = loaded[std::string(name)];
    if (!set) {
        std::optional<XmlElement> all;
        for (const std::string& file : Words(name)) {
            const XmlElement part = XmlElement::Load(fmt::format("clips/{}.xml", file));
            if (all) {
                all->Children.insert(all->Children.end(), part.Children.begin(), part.Children.end());
            } else {
                all = part;
            }
        }
        // A name without any words leaves no element, and value() throws.
        set = Read(all.value());
    }
    return set;
}

Shared<const ClipSet> TextForm<Shared<const ClipSet>>::Read(const XmlElement& element) {
    const auto set = MakeShared<ClipSet>();
    for (const XmlElement& child : element.Children) {
        set->Clips.push_back(Clip::Read(child));
    }
    // Checked once the whole set is read, so that a clip may be followed by a later one, also from
    // another of the merged files.
    for (const Clip& clip : set->Clips) {
        if (!clip.Next.empty() && set->Find(clip.Next) == nullptr) {
            element.Fail(fmt::format("there is no clip \"{}\" to follow \"{}\"", clip.Next, clip.Name));
        }
    }
    return set;
}
