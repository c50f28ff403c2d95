#pragma once

#include "ui/common/BaseDialog.h"

class SliderUI;
class Text;

/// What the two exchanges into the clan's balances share: the clan's tokens, a slider of how many, and what that gets
/// and costs.
class ClanExchangeDialog : public BaseDialog {
public:
    void ChangeNum(float value);
    void ChangeNumValue(bool add);
    void Exchange();

protected:
    /// The slider runs from 1 to at least 1.
    void ShowRange(std::int64_t most);
    int Amount() const;
    void ShowAmount(std::int64_t got, std::int64_t cost);

    virtual void ShowAmountOf(int amount) = 0;
    virtual bool MayExchange(int amount) = 0;
    virtual Task<> IExchange(int amount) = 0;

    Ref<Text> ProgressText;

private:
    REFLECT(ClanExchangeDialog, BaseDialog, Fields(ProgressText, Slider, Num, Cost),
            Actions(ChangeNum, ChangeNumValue, Exchange));

    Ref<SliderUI> Slider;
    Ref<Text> Num;
    Ref<Text> Cost;
};
