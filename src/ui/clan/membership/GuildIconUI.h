#pragma once

#include "engine/scene/Node.h"

class EditGuildInfoDialogMgr;
class Image;

/// One emblem of the grid in the clan's create and edit dialog.
class GuildIconUI : public Component {
public:
    void Init(int index, const Ref<EditGuildInfoDialogMgr>& mgr);
    void SetSelected(bool isSelected);
    void Onclick();

    Ref<Image> Icon;
    int Index = 0;

private:
    REFLECT(GuildIconUI, Component, Fields(Icon, SelectedIcon), Actions(Onclick));

    Ref<Node> SelectedIcon;
    Ref<EditGuildInfoDialogMgr> Egidm;
};
