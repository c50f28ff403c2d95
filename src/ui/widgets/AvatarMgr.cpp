/*
 * Turns a player's avatar text into a border and a picture. `Init` splits the text, shows the
 * border and the default picture at once, and sets `NeedWait` if the rest looks like an address.
 * `IGetAvatar` then takes the picture from the disk cache or the web, and leaves the default if
 * neither has one. `NeedWait` is cleared only when a load ends, so `OnEnable` can start an
 * interrupted one again.
 */
#include "ui/widgets/AvatarMgr.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/core/files/Content.h"
#include "engine/core/files/Files.h"
#include "engine/os/ImageFormats.h"
#include "engine/os/Web.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(AvatarMgr);

namespace {

constexpr std::string_view BorderMark = "::";
constexpr std::string_view PlainBorder = "n";
// 2 * 1,048,576 bytes, or 2 MiB.
constexpr std::size_t LargestDownload = 2 << 20;
constexpr int LongestSide = 1024;

bool IsKnownBorder(std::string_view name) {
    static const std::vector<std::string> Borders = Content::List("sprites/AvatarBorder", ".svg");
    return std::ranges::find(Borders, fmt::format("avatar_border_{}", name)) != Borders.end();
}

std::optional<Bitmap> Decode(std::string_view bytes) {
    try {
        Bitmap picture = DecodeImage(bytes);
        if (picture.Width() <= LongestSide && picture.Height() <= LongestSide) {
            return picture;
        }
    } catch (const FormatError&) {
        // The address is another player's text, so anything may be behind it.
    }
    return std::nullopt;
}

Task<std::optional<Bitmap>> ILoadPicture(std::string avatar) {
    const std::string address = GameData::GetCheckedUrl(avatar);
    const auto file = GameData::GetImageCachePath() / AvatarMgr::CacheName(address);
    // A cached file that is unreadable or too large counts as absent and is fetched anew.
    if (std::optional<Bitmap> cached = Decode(Files::Read(file).value_or(""))) {
        co_return cached;
    }
    const WebResponse response = co_await Web::Fetch({.Address = address, .MaxBytes = LargestDownload});
    // `exchange` sets the flag and yields its old value, so the first failure tries again with the
    // address built anew, and a failure with the flag set is final.
    if (!response.Succeeded() && !std::exchange(GameData::NeedChangHttps, true)) {
        co_return co_await ILoadPicture(avatar);
    }
    std::optional<Bitmap> picture = response.Succeeded() ? Decode(response.Body) : std::nullopt;
    if (picture) {
        // Written only after decoding within the size limit, and as PNG whatever format arrived.
        Files::Write(file, EncodePng(*picture));
    }
    co_return picture;
}

} // namespace

void AvatarMgr::AddAvatarMgr(std::string_view avatar, const Ref<Node>& icon) {
    icon->GetOrAdd<AvatarMgr>()->Init(avatar);
}

void AvatarMgr::Init(std::string_view avatar) {
    if (!AvatarIcon) {
        AvatarIcon = Get<Image>();
    }
    // "a::b:c" gives border "a" and picture "b:c"; "b:c" alone gets the plain border.
    const auto mark = avatar.find(BorderMark);
    const bool namesBorder = mark != std::string_view::npos;
    ShowBorder(namesBorder ? avatar.substr(0, mark) : PlainBorder);
    AvatarStr = namesBorder ? avatar.substr(mark + BorderMark.size()) : avatar;

    // At once, so that a recycled row never shows its previous player.
    AvatarIcon->SetSprite(Sprite::Get("icons/avatar"));
    // Otherwise a slow load for the previous player could still replace this picture.
    StopAllTasks();
    NeedWait = Contains(AvatarStr, ":");
    if (IsRunning()) {
        OnEnable();
    }
}

// The hash runs over UTF-16 code units.
std::string AvatarMgr::CacheName(std::string_view address) {
    constexpr char32_t FirstOfTwoUnits = 0x10000;
    std::uint32_t hash = 0;
    // Unsigned, so overflow wraps. A code point above 0xFFFF counts as its two surrogates: 0x1F600
    // adds 0xD83D, then 0xDE00. The result is printed as signed, so a name may start with a minus.
    for (const char32_t code : DecodeUtf8(address)) {
        if (code < FirstOfTwoUnits) {
            hash = hash * 31 + code;
        } else {
            hash = hash * 31 + 0xD800 + ((code - FirstOfTwoUnits) >> 10);
            hash = hash * 31 + 0xDC00 + (code & 0x3FF);
        }
    }
    return std::to_string(static_cast<std::int32_t>(hash));
}

void AvatarMgr::OnEnable() {
    if (NeedWait) {
        Start(IGetAvatar(AvatarStr));
    }
}

void AvatarMgr::ShowBorder(std::string_view name) const {
    const Ref<Node> parent = GetNode()->Parent();
    if (const Ref<Image> border = parent ? parent->Find<Image>("Border") : nullptr) {
        border->SetSprite(ShipResources::GetAvatarBorder(std::string(IsKnownBorder(name) ? name : PlainBorder)));
    }
}

Task<> AvatarMgr::IGetAvatar(std::string avatar) {
    if (const std::optional<Bitmap> picture = co_await ILoadPicture(avatar)) {
        AvatarIcon->SetSprite(Sprite::FromBitmap(*picture));
    }
    NeedWait = false;
}
