#include "platform/device/DeviceUuid.h"

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/TextForm.h"
#include "engine/core/strings/Xml.h"
#include "engine/os/Device.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

namespace {

constexpr const char* PreferencesFile = "dovrane_skarnell_uid.xml";
constexpr const char* Key = "device_id";

std::string ReadPreference(const std::string& text) {
    try {
        for (const XmlElement& entry : XmlElement::Parse(text, PreferencesFile).Children) {
            if (entry.Get("name") == Key) {
                return entry.Text;
            }
        }
    } catch (const FormatError& error) {
        Log::Warning("{}", error.what());
    }
    return {};
}

} // namespace

std::string DeviceUuid::Stored() {
    const std::filesystem::path file = Device::DataFolder() / PreferencesFile;
    std::string id = ReadPreference(Files::Read(file).value_or("<map/>"));
    if (id.empty()) {
        id = FromName(Device::Name() + "_" + Device::UniqueId());
        Files::Write(file, fmt::format("<map>\n  <string name=\"{}\">{}</string>\n</map>\n", Key, id));
    }
    return id;
}

std::string DeviceUuid::FromName(std::string_view name) {
    constexpr size_t VersionByte = 6;
    constexpr size_t VariantByte = 8;
    std::array<unsigned char, 16> digest{};
    EVP_Digest(name.data(), name.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    digest[VersionByte] = (digest[VersionByte] & 0x0F) | 0x30;
    digest[VariantByte] = (digest[VariantByte] & 0x3F) | 0x80;
    std::string text = fmt::format("{:02x}", fmt::join(digest, ""));
    for (const size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, "-");
    }
    return text;
}
