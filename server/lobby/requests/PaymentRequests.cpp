// Real money: an order for a product that is on sale to the player, issued on the main link, and settled once on the
// payment stand-in's link (server/pay/PayDesk.h) when its page has been paid.

#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Balances.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace Server {
namespace {

// Takes an order from request to delivery. OrderGoods checks that the product is on sale and
// stores a PayOrder under a random token in the account; SettleOrder later finds it by that token,
// has Deliver grant the goods, and marks it paid together with the packed answer. That answer
// waits in the order until DeliverWaiting hands it to the player's own session, so a player who is
// away loses nothing. The account's order list is what the two links share.
constexpr int HolidayKind = 6;
constexpr int PassVipKind = 10;
constexpr int TokenBytes = 16;
/// Unpaid orders are forgotten after a day, and a player keeps at most this many.
constexpr int OrderLifetime = 24 * 3600;
// Counts the new order too: ForgetStaleOrders makes room before OrderGoods adds it.
constexpr int MaxOrders = 20;

/// The payment session named in a request is the one of the account's own login.
template <class Request>
bool IsOwnSession(const Caller& caller, const Request& request) {
    const std::string& login = caller.Me.login();
    const size_t end = login.find('\n');
    // The login is the channel's prefix, a newline and then the openid, so the part after the
    // newline must match. An empty openid is refused, or it would match a login that ends at the
    // newline.
    return login.starts_with(ChannelLogin) && end != std::string::npos && !request.openid().empty() &&
           login.substr(end + 1) == request.openid();
}

std::string FreshToken() {
    std::array<unsigned char, TokenBytes> bytes{};
    // The token alone picks out the order to settle, so it must not be guessable. RAND_bytes
    // returns 1 on success, and on anything else no order is made.
    if (RAND_bytes(bytes.data(), TokenBytes) != 1) {
        throw std::runtime_error("no random bytes for an order");
    }
    std::string token;
    for (const unsigned char byte : bytes) {
        // Two digits for each byte keep the length at 32 characters: a byte of 10 gives "0a", not
        // "a".
        token += fmt::format("{:02x}", byte);
    }
    return token;
}

const Config::iaps_shop::Record* ProductNamed(const Tables& tables, const std::string& productId) {
    const auto products = tables.Get<Config::iaps_shop>();
    const auto found = std::ranges::find(products->records(), productId, &Config::iaps_shop::Record::product_id);
    return found != products->records().end() ? &*found : nullptr;
}

StoredPromotion* PromotionSelling(const Caller& caller, int promotionId) {
    for (StoredPromotion& stored : *caller.Me.mutable_shop()->mutable_promotions()) {
        const Msg::PromotionType type = stored.offer().promotiontype();
        const bool isForMoney = type == Msg::PT_Iap || type == Msg::PT_NewIapParts;
        // For the types sold for money, param holds the promotion's id in the tables, which the
        // product names as well. An offer that is bought or has run out is passed over.
        if (isForMoney && stored.offer().param() == promotionId && IsLive(stored)) {
            return &stored;
        }
    }
    return nullptr;
}

StoredPromotion* PromotionOfIndex(Account& account, int index) {
    for (StoredPromotion& stored : *account.mutable_shop()->mutable_promotions()) {
        // The index is the number that Offer gave this one offer, so an order stays tied to the
        // offer it was made for even if the same promotion is offered again. Whether it can still
        // be sold is left to GrantIapPromotion.
        if (stored.offer().index() == index) {
            return &stored;
        }
    }
    return nullptr;
}

const Config::onsale::Record* HolidaySelling(const Caller& caller, int productRow) {
    for (const auto& sale : caller.Game.Data.Get<Config::onsale>()->records()) {
        if (sale.iap_shop_id() == productRow && IsHolidayLive(caller, sale)) {
            return &sale;
        }
    }
    return nullptr;
}

/// Says what the product buys for this player now, or false when it is not on sale to him.
bool DescribeOrder(const Caller& caller, const Config::iaps_shop::Record& product, PayOrder& order) {
    // Memberships, the pass and exclusive packs need no more than the product's id to be
    // delivered. A holiday sale or a promotion also stores which offer was meant, with 0 for none.
    // Deliver tests the kinds in the same order, so a new kind belongs in both.
    order.set_product(product.id());
    if (IsMembership(caller.Game.Data, product)) {
        return IsMembershipOnSale(caller, product);
    }
    if (product.iap_type() == PassVipKind) {
        return IsPassVipOnSale(caller.Game.Data, caller.Me, product.id());
    }
    if (IsExclusivePack(product)) {
        return IsExclusivePackOnSale(caller, product);
    }
    if (product.iap_type() == HolidayKind) {
        const auto* sale = HolidaySelling(caller, product.id());
        order.set_holiday(sale != nullptr ? sale->id() : 0);
        return sale != nullptr;
    }
    const StoredPromotion* promotion =
        product.promotion_id() != 0 ? PromotionSelling(caller, product.promotion_id()) : nullptr;
    order.set_promotion_index(promotion != nullptr ? promotion->offer().index() : 0);
    return promotion != nullptr;
}

void ForgetStaleOrders(Account& account) {
    auto& orders = *account.mutable_pay_orders();
    const std::int64_t oldest = WorldClock::Now() - OrderLifetime;
    // A delivered order, or one that nobody paid, is done with.
    const auto isDone = [&](const PayOrder& order) {
        // A paid order whose delivery still waits is kept however old it is. One with an empty
        // delivery has nothing left to send, and an unpaid one goes once it is older than
        // OrderLifetime.
        return order.paid() ? order.delivery().empty() : order.ordered_at() < oldest;
    };
    orders.erase(std::remove_if(orders.begin(), orders.end(), isDone), orders.end());
    if (orders.size() >= MaxOrders) {
        // New orders are appended, so the front holds the oldest. With 20 orders 20 - 20 + 1 = 1
        // is dropped, which leaves 19 and room for the one about to be added.
        orders.DeleteSubrange(0, orders.size() - MaxOrders + 1);
    }
}

const Config::token_shop::Record* TokenPackNamed(const Tables& tables, const std::string& productId) {
    const auto packs = tables.Get<Config::token_shop>();
    const auto found = std::ranges::find(packs->records(), productId, &Config::token_shop::Record::product_id);
    return found != packs->records().end() ? &*found : nullptr;
}

void OrderGoods(const Caller& caller, const Msg::BuyGoods4MorvaneR& request, Msg::BuyGoods4MorvaneA& answer) {
    if (!IsOwnSession(caller, request)) {
        answer.set_rlt(Msg::BuyGoods4MorvaneA::Err_Repeated);
        return;
    }
    const auto* product = ProductNamed(caller.Game.Data, request.productid());
    const auto* pack = TokenPackNamed(caller.Game.Data, request.productid());
    PayOrder order;
    // A token pack wins over a shop product of the same name, and a value of 0 sends Deliver on to
    // the other kinds.
    order.set_token_pack(pack != nullptr ? pack->id() : 0);
    // The product is described only when there is no pack, and the null test comes first because
    // DescribeOrder takes it by reference.
    if (pack == nullptr && (product == nullptr || !DescribeOrder(caller, *product, order))) {
        answer.set_rlt(Msg::BuyGoods4MorvaneA::Other);
        return;
    }
    ForgetStaleOrders(caller.Me);
    order.set_token(FreshToken());
    order.set_ordered_at(WorldClock::Now());
    // The answer is filled while the order still holds its token, since the order is moved into
    // the account afterwards.
    answer.set_token(order.token());
    // The page names what it sells; only the player and the order come back to the desk.
    answer.set_urlparams(fmt::format("player={}&order={}&product={}", caller.Player().id(), order.token(),
                                     pack != nullptr ? pack->product_id() : product->product_id()));
    *caller.Me.add_pay_orders() = std::move(order);
    answer.set_rlt(Msg::BuyGoods4MorvaneA::Success);
}

bool SameToken(const std::string& left, const std::string& right) {
    // CRYPTO_memcmp takes the same time wherever the bytes differ, so timing does not tell how
    // much of a token was right. It reads the same length from both sides, hence the size test
    // before it.
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::map<std::string, std::string> ParametersOf(std::string_view text) {
    std::map<std::string, std::string> parameters;
    // "player=7&order=ab" gives two entries. A piece without an equals sign is skipped, a value
    // may itself contain one, and a repeated name keeps its last value.
    for (const std::string& pair : Split(text, '&')) {
        const size_t equals = pair.find('=');
        if (equals != std::string::npos) {
            parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
    }
    return parameters;
}

/// The goods of a paid order, granted, and their delivery packed, which is empty for tokens that the client reads
/// itself; none if its offer has ended or he owns what it sells.
std::optional<std::string> Deliver(const Caller& caller, const PayOrder& order) {
    if (order.token_pack() != 0) {
        const auto pack = caller.Game.Data.Find<Config::token_shop>(order.token_pack());
        if (!pack) {
            return std::nullopt;
        }
        GrantTokenPack(caller, *pack);
        // An empty string is a success with nothing to send, unlike nullopt, which leaves the
        // order unpaid.
        return "";
    }
    const auto product = caller.Game.Data.Find<Config::iaps_shop>(order.product());
    if (product && IsMembership(caller.Game.Data, *product)) {
        return DeliverMembership(caller, *product);
    }
    if (product && product->iap_type() == PassVipKind) {
        // An order opened beside another of the pass, and paid after it, finds the pass owned.
        if (!IsPassVipOnSale(caller.Game.Data, caller.Me, product->id())) {
            return std::nullopt;
        }
        return PackDelivery(GrantPassVip(caller.Game.Data, caller.Me, product->id()));
    }
    if (product && IsExclusivePack(*product)) {
        return DeliverExclusivePack(caller, *product);
    }
    if (order.holiday() != 0) {
        const auto sale = caller.Game.Data.Find<Config::onsale>(order.holiday());
        if (!sale || !IsHolidayLive(caller, *sale)) {
            return std::nullopt;
        }
        Msg::BuyIapHolidayPromotionA delivery;
        GrantHoliday(caller, *sale, delivery);
        delivery.set_rlt(Msg::BuyIapHolidayPromotionA::Success);
        Balances::Fill(caller.Player(), delivery);
        return PackDelivery(delivery);
    }
    // What remains is a shop promotion, found by the index stored at ordering.
    StoredPromotion* stored = PromotionOfIndex(caller.Me, order.promotion_index());
    if (stored == nullptr) {
        return std::nullopt;
    }
    Msg::BuyIapPromotionA delivery = GrantIapPromotion(caller, *stored);
    if (delivery.rlt() != Msg::BuyIapPromotionA::Success) {
        return std::nullopt;
    }
    // Balances are filled after the grant, so that the answer shows what the player holds now.
    Balances::Fill(caller.Player(), delivery);
    return PackDelivery(delivery);
}

} // namespace

// Returns true only when this call granted the goods. Bad parameters, an unknown player or token,
// a refused delivery and an order already paid all give false.
bool SettleOrder(World& world, Link& link, std::string_view pageParameters) {
    const auto parameters = ParametersOf(pageParameters);
    const auto player = parameters.contains("player") ? TryParse<PlayerId>(parameters.at("player")) : std::nullopt;
    const std::string token = parameters.contains("order") ? parameters.at("order") : "";
    if (!player || token.empty() || world.Players.Find(*player) == nullptr) {
        return false;
    }
    std::optional<std::string> delivery;
    world.Players.Edit(*player, [&](Account& account) {
        auto& orders = *account.mutable_pay_orders();
        const auto order =
            std::ranges::find_if(orders, [&](const PayOrder& each) { return SameToken(each.token(), token); });
        // Leaving here keeps delivery unset, so a page submitted twice grants its goods once.
        if (order == orders.end() || order->paid()) {
            return;
        }
        // Granting needs a Caller with a session, and the player may be offline, so one is made
        // for the time of the grant on the payment link.
        Session desk(link, *player);
        delivery = Deliver({world, desk, account}, *order);
        // A refused delivery leaves the order unpaid, so it can be tried again until it goes
        // stale.
        order->set_paid(delivery.has_value());
        order->set_delivery(delivery.value_or(""));
    });
    if (!delivery) {
        return false;
    }
    // Comes after the edit above has ended, because DeliverWaiting edits the same account. Without
    // a session the delivery stays stored in the order.
    if (Session* session = world.SessionOf(*player)) {
        DeliverWaiting(world, *session);
    }
    return true;
}

void DeliverWaiting(World& world, Session& session) {
    std::vector<std::string> deliveries;
    world.Players.Edit(session.Player(), [&](Account& account) {
        for (PayOrder& order : *account.mutable_pay_orders()) {
            if (order.paid() && !order.delivery().empty()) {
                deliveries.push_back(order.delivery());
                // Paid with an empty delivery is what ForgetStaleOrders takes for finished.
                order.clear_delivery();
            }
        }
    });
    // Once the order is stored as delivered, so that a failed request neither sends it nor loses it.
    for (const std::string& delivery : deliveries) {
        // The delivery is copied into the callback because the vector is gone when this function
        // returns. The link is held by reference, so it has to live until the commit.
        world.Store.AfterCommit([&link = session.Client, delivery] { link.SendBody(delivery); });
    }
}

std::string PackDelivery(const google::protobuf::Message& delivery) {
    return Common::PackMsg(delivery, MsgTypes::CodeOf(delivery));
}

void AddPaymentRequests(Router& router) {
    router.Add(OrderGoods);
}

} // namespace Server
