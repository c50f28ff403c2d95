#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

/// The templates of the promotion offers, by kind, as the carousel and the popup hold them.
struct OfferTemplates {
    Ref<Node> Chest;
    Ref<Node> Parts;
    Ref<Node> Captain;

    /// The offer of a promotion under `parent`, filled; null, with a warning, for a kind that has none.
    Ref<Node> Make(const Msg::ShopPromotion& promotion, const Ref<Node>& parent) const;
};
