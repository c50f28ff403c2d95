#pragma once

#include "config/Row.h"
#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

#include <array>
#include <string>
#include <vector>

class Sprite;
class Text;

/// What tells the two dialogs of exclusive packs apart: which products they sell, which state list says what is left,
/// and whether the packs hold gems.
struct ExclusivePackKind {
    int IapType = 0;
    std::array<bool, 3>* Buyable = nullptr;
    bool ShowsGems = false;
};

/// An exclusive offer of one store family: three packs of one captain's pieces and gold, sold for money once each,
/// while the offer's clock runs. Its two dialogs, `AndroidSpDialogMgr` and `IosSpDialogMgr`, differ in their kind.
class ExclusivePackDialog : public BaseDialog {
public:
    static constexpr int Packs = 3;

    void InitItem(int index);
    void CheckBtn(int index);
    void Buy(int index);
    void BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion);
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnDestroy() override;

    /// The struck-out former price of a price such as "30元": the price over 0.3, rounded up.
    static std::string OldCostOf(const std::string& price);

protected:
    explicit ExclusivePackDialog(ExclusivePackKind kind) : kind(kind) {}

private:
    REFLECT(ExclusivePackDialog, BaseDialog, Fields(Items, RemainingTime, CardBgs), Actions(Buy, Close));

    /// Closes the dialog at the offer's end, but not while a pack of it is being paid for.
    Task<> IRemaining();
    bool IsPaying() const;
    Ref<Node> ChildOf(int index, std::string_view name) const;
    void FlyGoods();
    void PutOnBorder();

    ExclusivePackKind kind;
    std::vector<Ref<Node>> Items;
    Ref<Text> RemainingTime;
    /// By the captain's quality.
    std::vector<Shared<Sprite>> CardBgs;
    /// The packs' products, in the table's order.
    std::vector<Row<Config::iaps_shop>> Records;
    bool StopRemaining = false;
    int CurIndex = 0;
    /// A pack was bought while the dialog was open.
    bool NeedCheck = false;
};
