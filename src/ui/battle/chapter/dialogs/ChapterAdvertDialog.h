#pragma once

#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

/// A dialog of a chapter run that offers something for watching an advert. The back key does not close it.
class ChapterAdvertDialog : public BaseDialog {
protected:
    void OnCreate() override;

    /// The dialog stays open if no advert loads, or if the player leaves it before its reward.
    void WatchAdvert(Msg::GetChestAdChannelR::AdPos position);
    virtual void OnAdvertPaid() = 0;

private:
    REFLECT(ChapterAdvertDialog, BaseDialog);

    Task<> ILoadAd(Msg::GetChestAdChannelR::AdPos position);
    void ExplainPermissions(const std::string& text, const Ref<Node>& parent, Callback<> goOn);
    void AdLoadResult(bool Success);
    void AdCompleteCallback();
};
