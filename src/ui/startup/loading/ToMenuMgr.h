#pragma once

#include "engine/scene/Node.h"

class Canvas;
class Image;
class LanguageLabel;
class Rect;

/// The scene "to_menu", the way back from a battle: shows a ship while the player's data is fetched anew.
/// While it is there, the main client leaves a lost link to it.
class ToMenuMgr : public Component {
private:
    REFLECT(ToMenuMgr, Component, Fields(Process, C, Bg, ShipIcon, ShipName, ShipDes));

    void OnStart() override;
    void ShowAnyShip();

    Task<> Loading();
    Task<> IRefetch();
    Task<> IFill(float from, float to, float seconds);
    Task<> ToLogin();
    void OnDisconnected();
    void OnReconnectEnd(bool ok, const std::string& err);

    Ref<Image> Process;
    Ref<Canvas> C;
    Ref<Rect> Bg;
    Ref<Image> ShipIcon;
    Ref<LanguageLabel> ShipName;
    Ref<LanguageLabel> ShipDes;

    TaskHandle loading;
    bool Ok = false; ///< A reconnection has ended well.
};
