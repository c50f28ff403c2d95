/*
 * Joins one track of a clip to a node's pose or to a component's field, and writes the track's
 * value there for a given time. The constructor settles the target and its kind once, and Show
 * then just switches on the kind. Offset and Turn work from the pose found at construction, which
 * Release puts back. The track is held by plain pointer and must outlive the binding.
 */
#include "engine/tween/TrackBinding.h"

#include "engine/scene/FieldForm.h"

#include <fmt/format.h>
#include <map>

TrackBinding::TrackBinding(const ClipTrack& track, Node& root) : track(&track) {
    static const std::map<std::string_view, Kind> PoseKinds{
        {"position", Kind::Position}, {"rotation", Kind::Rotation}, {"scale", Kind::Scale},
        {"offset", Kind::Offset},     {"turn", Kind::Turn},         {"active", Kind::Active},
    };
    node = track.NodePath.empty() ? &root : root.Find(track.NodePath);
    if (!node) {
        node = root.FindDeep(track.NodePath);
    }
    if (!node) {
        if (!track.Optional) {
            throw ContentError(track.Where, fmt::format("{} has no \"{}\"", root.Path(), track.NodePath));
        }
        // An optional track without its node stays empty, and Show and Release then do nothing.
        return;
    }
    // This must be the pose without any earlier offset or turn, which is why ClipPlayer::Play
    // releases the old bindings before it makes new ones.
    restPosition = node->LocalPosition();
    restRotation = node->LocalRotation();
    // Pose names win over fields of the same name; such a field can still be reached with its type
    // in front, as in "Type.scale".
    if (const auto found = PoseKinds.find(track.Field); found != PoseKinds.end()) {
        kind = found->second;
    } else {
        FindField();
    }
}

// "Type.Field" searches just the components of that type or derived from it, while a bare name
// takes the first component that has the field. An unknown type matches nothing and ends in the
// error below.
void TrackBinding::FindField() {
    const auto names = Split(track->Field, '.');
    const TypeInfo* type = names.size() > 1 ? TypeInfo::Find(names.front()) : &Component::StaticType();
    for (const auto& candidate : node->RawComponents()) {
        field = type != nullptr && candidate->Type().IsA(*type) ? candidate->Type().FindField(names.back()) : nullptr;
        if (field != nullptr) {
            component = candidate.get();
            return;
        }
    }
    throw ContentError(track->Where, fmt::format("{} has no field \"{}\"", node->Path(), track->Field));
}

void TrackBinding::Show(float time) const {
    if (!node) {
        return;
    }
    const Vec3 numbers = track->NumbersAt(time);
    switch (kind) {
    case Kind::Position:
        return node->SetLocalPosition(numbers);
    case Kind::Rotation:
        return node->SetLocalEuler(numbers);
    case Kind::Scale:
        return node->SetLocalScale(numbers);
    case Kind::Offset:
        return node->SetLocalPosition(restPosition + numbers);
    case Kind::Turn:
        // The turn is the right-hand factor, so it goes about the node's own axes as they are at
        // rest.
        return node->SetLocalRotation(restRotation * FromEuler(numbers));
    case Kind::Active:
        // Not blended: the text of the key in force holds until the next key.
        return node->SetActive(TextForm<bool>::Read(track->KeyAt(time).Text));
    case Kind::Field:
        return ShowField(time);
    }
}

void TrackBinding::ShowField(float time) const {
    if (!component) {
        return;
    }
    const ClipTrack::Key& key = track->KeyAt(time);
    const Vec4 numbers = track->NumbersAt(time);
    if (key.Count == 0) {
        field->Set(*component, key.Text);
    } else if (ToLower(field->Name).ends_with("color")) {
        field->Set(*component, Color{numbers.x, numbers.y, numbers.z, numbers.w}.ToHex());
    } else {
        // Writes just as many numbers as the key gave, since the rest are repeats from
        // ReadNumbers: "2" for a single number, not "2 2 2 2".
        field->Set(*component, ComponentsToText(std::span(&numbers.x, key.Count)));
    }
}

// The other kinds set absolute values and keep the last one shown.
void TrackBinding::Release() const {
    if (node && kind == Kind::Offset) {
        node->SetLocalPosition(restPosition);
    } else if (node && kind == Kind::Turn) {
        node->SetLocalRotation(restRotation);
    }
}
