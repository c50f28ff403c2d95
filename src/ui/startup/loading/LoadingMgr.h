#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Canvas;
class Image;
class LanguageLabel;
class Sprite;

/// The scene "loading", the way into every kind of battle. Whoever loads it has first said in `GameData` which battle
/// it is to be. An entry that fails goes back to the menu without a word.
class LoadingMgr : public Component {
private:
    REFLECT(LoadingMgr, Component, Fields(TipText, Process, PvPBase, C, Bg, Name, Des, BgSprs, Mode5BgSprs, PveBgSpr));

    void OnCreate() override;
    void OnStart() override;

    void ShowMode();
    void ShowChapter();
    void ShowTitle(const std::string& name, const std::string& description, const Shared<Sprite>& background);
    Task<> ChangeTips();
    Task<> UpdateProcess();

    Task<> Loading();
    /// Whether the battle server has let the player in. If not, the menu is on its way.
    Task<bool> IJoinRoom();
    Task<> IBuding();
    void OnDisconnectDo();
    void GiveUpRoom();

    Ref<LanguageLabel> TipText;
    Ref<Image> Process;
    Ref<Node> PvPBase;
    Ref<Canvas> C;
    Ref<Image> Bg;
    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> Des;
    std::vector<Shared<Sprite>> BgSprs;
    std::vector<Shared<Sprite>> Mode5BgSprs;
    Shared<Sprite> PveBgSpr;

    float sp = 0;  ///< How far the entry has come, from 0 to 1.
    float Dur = 0; ///< The seconds for which the screen is meant to show.
    int TipsNum = 0;
};
