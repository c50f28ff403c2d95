#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class Button;
class Image;
class LanguageLabel;
class Sprite;
class Text;

/// A member's request for parts in the clan's chat: how many pieces came, and, on another member's request, what the
/// player holds and a button that gives one piece. The player's own request has no button.
class GuildChatAskForItemUI : public Component {
public:
    void Init(std::int64_t id, const std::string& content);
    /// The request's line changed as pieces arrived.
    void UpdateProgress(const std::string& content);
    /// The player's own pieces changed.
    void SetSelfProgress();
    /// Whether the player may give now, or still rests after his last gift.
    void CheckDonateTime();
    void Donate();

    std::int64_t Id = 0;
    int ShipId = 0;
    int PartType = 0;
    int Score = 0;
    int RewardContribution = 0;
    int DonateNum = 0;
    int MaxDonateNum = 0;
    /// One more piece completes the request.
    bool NeedWait = false;

    /// The fields of a request's line, or none when it breaks its form.
    struct Fields {
        std::string Asker;
        int Ship = 0;
        int Module = 0;
        int Wanted = 0;
        int Given = 0;
        int OwnGifts = 0;
    };
    static std::optional<Fields> Read(const std::string& content);

private:
    REFLECT(GuildChatAskForItemUI, Component,
            Fields(ShipName, PiceName, Icon, IconBg, ProgressBar, ProgressText, AttrSprs, RamSpr, AttrBgSprs,
                   Name1Colors, Name2OutlineColors, NormalSpr, DisableSpr),
            Optional(Name, SelfProgressText, SelfProgressRow, Btn, RemainingTime), Actions(Donate));

    void SetBtnEnable(bool enable);
    void ShowProgress(int given, int wanted);
    int OwnPieces() const;
    Task<> IDonate();
    Task<> IRemaining();
    Task<> IDestory(float dur);

    Ref<Text> Name;
    Ref<LanguageLabel> ShipName;
    Ref<LanguageLabel> PiceName;
    Ref<Image> Icon;
    Ref<Image> IconBg;
    Ref<Image> ProgressBar;
    Ref<Text> ProgressText;
    Ref<Text> SelfProgressText;
    /// The own pieces with their caption, which the countdown takes the place of while the player rests.
    Ref<Node> SelfProgressRow;
    Ref<Button> Btn;
    Ref<Text> RemainingTime;
    std::vector<Shared<Sprite>> AttrSprs;
    Shared<Sprite> RamSpr;
    std::vector<Shared<Sprite>> AttrBgSprs;
    std::vector<Color> Name1Colors;
    std::vector<Color> Name2OutlineColors;
    Shared<Sprite> NormalSpr;
    Shared<Sprite> DisableSpr;
};
