#pragma once

#include "engine/scene/Node.h"

#include <vector>

/// The templates of the holiday sales, as the carousel and the dialog hold them: the plain offer, and a formatted one
/// for each `style_type`.
struct HolidayOfferTemplates {
    Ref<Node> Item;
    std::vector<Ref<Node>> FormatItems;

    /// The offer of a sale under `parent`, set up; null, with a warning, for a sale that has no template here.
    Ref<Node> Make(int id, const Ref<Node>& parent) const;
};
