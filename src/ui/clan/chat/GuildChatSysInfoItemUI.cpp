/*
 * Shows a system entry of the clan chat as a translated sentence, with avatar, score and time.
 * Init splits the comma-separated content, whose order depends on the type, and fills that type's
 * template. A job change also stores its name and job key in fields, so that RefreshLanguage can
 * translate the job again when the language changes.
 */
#include "ui/clan/chat/GuildChatSysInfoItemUI.h"

#include "data/LanguagesTool.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/text/Markup.h"
#include "engine/ui/Text.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(GuildChatSysInfoItemUI);

namespace {

/// The long form of a line begins with the player's avatar and score.
constexpr size_t HeadFields = 2;

int ScoreOr(const std::string& text, int otherwise) {
    const auto score = TryParse<int>(text);
    return score && *score >= 0 ? *score : otherwise;
}

} // namespace

void GuildChatSysInfoItemUI::OnCreate() {
    LanguagesTool::OnLanguageChange.Join(this, &GuildChatSysInfoItemUI::RefreshLanguage);
}

void GuildChatSysInfoItemUI::Init(const std::string& content, Msg::ClanChatType type, DateTime sendAt) {
    ShowTime(sendAt);
    const std::vector<std::string> fields = Split(content, ',');
    std::string avatar;
    int score = -1;
    // Returns the index where the type's own fields start. "longFrom" is the smallest count of a
    // long form: for a join, "pic,5,Bob" has three fields and gives 2, while "Bob" gives 0 and
    // leaves the avatar empty and the score at -1.
    const auto takeHead = [&](size_t longFrom) {
        const bool isLong = fields.size() >= longFrom;
        if (isLong) {
            avatar = fields.at(0);
            score = ScoreOr(fields.at(1), -1);
        }
        return isLong ? HeadFields : 0;
    };
    switch (type) {
    case Msg::CCT_Join:
    case Msg::CCT_Leave: {
        const size_t at = takeHead(3);
        // A short entry is shown whole, so a name such as "Bo,b", with two fields, keeps its
        // comma.
        Content->Show(type == Msg::CCT_Join ? "[[one_join_guild]]" : "[[one_quite_guild]]",
                      {Markup::Literal(at == 0 ? content : fields.at(at))});
        if (type == Msg::CCT_Leave) {
            Content->GetText()->SetColor(color2);
        }
        break;
    }
    case Msg::CCT_ChangeJob: {
        // "Bob,2,0" has three fields, below 4, so the name is at 0, the key becomes "guild_job2"
        // and the closing "0" selects color2.
        const size_t at = takeHead(4);
        if (fields.size() >= at + 2) {
            Param1 = fields.at(at);
            Param2Tag = "guild_job" + fields.at(at + 1);
            if (fields.size() > at + 2 && fields.at(at + 2) == "0") {
                Content->GetText()->SetColor(color2);
            }
        }
        Content->UpdateValue("[[one_guild_job_change]]");
        RefreshLanguage();
        break;
    }
    case Msg::CCT_Expel: {
        const size_t at = takeHead(3);
        if (fields.size() >= at + 2) {
            Content->Show("[[one_removed_guild]]",
                          {Markup::Literal(fields.at(at)), Markup::Literal(fields.at(at + 1))});
        }
        Content->GetText()->SetColor(color2);
        break;
    }
    default:
        break;
    }
    ShowSender(avatar, score);
}

// Does nothing until a job change has set the key.
void GuildChatSysInfoItemUI::RefreshLanguage() {
    if (!Param2Tag.empty()) {
        Content->UpdateParams({Markup::Literal(Param1), LanguagesTool::ConvertKey(Param2Tag)});
    }
}
