/*
 * Keeps the settings as one JSON object in memory, shared by all the functions here. Getters look
 * values up through Find and setters go through Put, which notes whether anything changed; Save
 * writes only then, and only once a file is open. Open discards what was in memory, so it has to
 * come before any setting that should last.
 */
#include "engine/core/files/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/maths/Math.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

Json Find(std::string_view key) {
    // A missing key gives null, so a stored null and an absent key look alike. The lookup throws
    // unless values is an object, which is why Open accepts nothing else.
    return TheStore().values.value(std::string(key), Json());
}

void Put(std::string_view key, Json value) {
    Store& store = TheStore();
    Json& slot = store.values[std::string(key)];
    // JSON numbers compare by value, so 1 equals 1.0. Without the type check, replacing one by the
    // other would go unsaved, and GetFloat would give its fallback after a restart.
    store.changed = store.changed || slot.type() != value.type() || slot != value;
    slot = std::move(value);
}

void SetAside(const std::filesystem::path& file) {
    const std::string aside = file.string() + ".damaged";
    Log::Error("{} is damaged; it is kept as {}", file.string(), aside);
    std::error_code ignored;
    // Moving the file away keeps the next Save from overwriting what could still be rescued by
    // hand.
    std::filesystem::rename(file, aside, ignored);
}

} // namespace

void StoredSettings::Open(const std::filesystem::path& file) {
    Store& store = TheStore();
    store = {.file = file};
    if (!Files::Exists(file)) {
        return;
    }
    // With exceptions off, broken JSON gives a discarded value. That is not an object, and neither
    // is valid JSON such as [1, 2], so both are set aside.
    Json values = Json::parse(Files::Read(file).value_or(""), nullptr, false);
    if (values.is_object()) {
        store.values = std::move(values);
    } else {
        SetAside(file);
    }
}

bool StoredSettings::Save() {
    Store& store = TheStore();
    if (store.changed && !store.file.empty()) {
        // Text that is not valid UTF-8 gets replacement characters; the default handler would
        // throw.
        const std::string text = store.values.dump(2, ' ', false, Json::error_handler_t::replace);
        // A failed write leaves the change pending, so a later Save tries again.
        store.changed = !Files::Write(store.file, text, Files::Access::OwnerOnly);
        return !store.changed;
    }
    return true;
}

bool StoredSettings::Has(std::string_view key) {
    return !Find(key).is_null();
}

void StoredSettings::Remove(std::string_view key) {
    Store& store = TheStore();
    if (store.values.erase(std::string(key)) > 0) {
        store.changed = true;
    }
}

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const Json value = Find(key);
    // Going through double lets ToInt limit large numbers: 3000000000 gives 2147483647 instead of
    // wrapping.
    return value.is_number_integer() ? ToInt(value.get<double>()) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    const Json value = Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const Json value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}
