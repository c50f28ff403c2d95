#pragma once

#include "engine/core/Callback.h"

#include "protocol/msg.pb.h"

/// What the clan's information dialog implements, so that any row that names a clan can open it through
/// `OpenClanInfo` without knowing the clan screens.
class ClanInfoView {
public:
    /// The dialog's template, under "Scenes/".
    static constexpr std::string_view DialogName = "GuildInfoPanel";

    virtual void ShowClan(const Msg::ClanData& clan) = 0;

protected:
    ~ClanInfoView() = default;
};

/// Fetches the clan of that tag and opens its information dialog. An empty tag, or an answer that brings no clan of
/// that tag, opens nothing; the answer then calls `whenGone`.
///
///     ClanName->GetNode()->Get<Button>()->Clicked.Join(this, [this] { OpenClanInfo(clanTag); });
void OpenClanInfo(std::string tag, Callback<> whenGone = {});
