#pragma once

#include "config/config.pb.h"
#include "ui/common/BaseDialog.h"

class LanguageLabel;

/// What a chest of the shop can give at the player's arena: every part of each ship, or every captain, that his best
/// arena has opened, rarest first.
class MayDropMgr : public BaseDialog {
public:
    void Init(int chestId);

private:
    REFLECT(MayDropMgr, BaseDialog, Fields(Content, ShipItem, CaptainItem, Tips));

    void AddShip(const Config::ships::Record& ship);
    void AddCaptain(const Config::captains::Record& captain);

    Ref<Node> Content;
    Ref<Node> ShipItem;
    Ref<Node> CaptainItem;
    Ref<LanguageLabel> Tips;
};
