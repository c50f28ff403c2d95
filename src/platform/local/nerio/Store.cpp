/*
 * Reads and writes small files, and turns failures into empty values or false instead of
 * exceptions. JSON reading builds on Read, and JSON writing on Write, which fills a draft and then
 * renames it over the target. NameFor supplies the hexadecimal form used both for file names and
 * for random text.
 */
#include "platform/local/nerio/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>

std::optional<std::string> Store::Read(const Path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On Linux a folder can be opened as a stream too, so the kind of file is checked separately.
    if (!stream || !is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

Json Store::ReadJson(const Path& file) {
    Json value = Json::parse(Read(file).value_or(""), nullptr, false);
    return value.is_object() ? value : Json::object();
}

bool Store::Write(const Path& file, std::string_view bytes) {
    std::error_code error;
    create_directories(file.parent_path(), error);
    // The draft lies in the target's folder because a rename replaces a file in one step only
    // within one file system. A name such as "login.json.1a2b3c4d" no longer ends in ".json", so
    // List passes over drafts.
    const Path draft = Path(file).concat("." + RandomText(4));
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    const bool isWhole = std::cmp_equal(write(descriptor, bytes.data(), bytes.size()), bytes.size());
    // The order matters: close can still report a write error, and a short or failed write must
    // not replace the good file.
    if (close(descriptor) == 0 && isWhole && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    Remove(draft);
    return false;
}

bool Store::Remove(const Path& file) {
    std::error_code error;
    // Also false if there was no such file.
    return remove(file, error);
}

std::vector<Path> Store::List(const Path& folder) {
    std::vector<Path> files;
    std::error_code error;
    // A missing folder gives the end iterator at once, and thus an empty list.
    for (std::filesystem::directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
        if (entry->path().extension() == ".json") {
            files.push_back(entry->path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::string Store::ToText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Store::TextOf(const Json& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

int Store::NumberOf(const Json& object, const char* key) {
    const auto member = object.find(key);
    return member != object.end() && member->is_number_integer() ? member->get<int>() : 0;
}

std::string Store::NameFor(std::string_view text) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string name;
    for (const unsigned char byte : text) {
        // A slash is byte 47: 47 / 16 is 2 and 47 % 16 is 15, which gives "2f". The result is
        // twice as long as the text.
        name += Digits[byte / Digits.size()];
        name += Digits[byte % Digits.size()];
    }
    return name;
}

std::string Store::FreshName() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The random part tells apart names made within the same microsecond.
    return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" + RandomText(2);
}

std::string Store::RandomText(size_t bytes) {
    std::random_device source;
    std::string raw(bytes, '\0');
    std::ranges::generate(raw, [&] { return static_cast<char>(source()); });
    return NameFor(raw);
}
