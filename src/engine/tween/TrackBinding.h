#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Clip.h"

class FieldInfo;

/// A clip's track joined to the node or field that it drives. Internal to the engine.
class TrackBinding {
public:
    /// Throws ContentError if the node or the field is missing.
    TrackBinding(const ClipTrack& track, Node& root);

    void Show(float time) const;

    /// Takes back what a relative track added to the node's pose.
    void Release() const;

private:
    enum class Kind { Position, Rotation, Scale, Offset, Turn, Active, Field };

    void FindField();
    void ShowField(float time) const;

    const ClipTrack* track;
    Kind kind = Kind::Field;
    Ref<Node> node;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    Vec3 restPosition{0};
    Quat restRotation{1, 0, 0, 0};
};
