/*
 * Converts records to and from JSON by walking the field list that each record gives of itself.
 * Reader and Writer are visitors over the pointer kinds in Field::Place, and both recurse through
 * nested records and lists. Reading goes through StrictJson, so a value of the wrong kind throws,
 * and Read turns that into a log line and false.
 */
#include "platform/nerio/Record.h"

#include "engine/core/Log.h"
#include "platform/nerio/StrictJson.h"

namespace Nerio {

namespace {

/// Keys that the SDK spells in its own way.
constexpr std::pair<std::string_view, std::string_view> OddKeys[] = {{"_provice", "province"},
                                                                     {"_notice_list", "list"}};

// The odd spellings are matched first, since stripping alone would turn "_provice" into "provice".
// Otherwise one leading underscore is dropped: "_open_id" and "open_id" both give "open_id".
std::string_view FieldName(std::string_view key) {
    for (const auto& [odd, name] : OddKeys) {
        if (key == odd) {
            return name;
        }
    }
    return key.substr(key.starts_with('_') ? 1 : 0);
}

// The pointers and list functions refer into the record itself, so they hold only while it stays
// alive and in place. ListFields is not const because Reader writes through them; the const
// callers only read.
std::vector<Record::Field> FieldsOf(const Record& record) {
    std::vector<Record::Field> fields;
    const_cast<Record&>(record).ListFields(fields);
    return fields;
}

struct Reader {
    void operator()(int* place) const { *place = StrictJson::Int(Value); }
    void operator()(std::int64_t* place) const { *place = StrictJson::Long(Value); }
    void operator()(double* place) const { *place = StrictJson::Number(Value); }
    void operator()(bool* place) const { *place = Value.get<bool>(); }
    // A null counts as an empty text. Secret fields arrive here too, as pointers to their
    // std::string base.
    void operator()(std::string* place) const { *place = Value.is_null() ? "" : Value.get<std::string>(); }

    void operator()(Record* record) const {
        StrictJson::Require(Value.is_object() || Value.is_null(), "an object");
        const std::vector<Record::Field> fields = FieldsOf(*record);
        for (const auto& [key, member] : Value.items()) {
            const auto field = std::ranges::find(fields, FieldName(key), &Record::Field::Name);
            // Unknown keys are skipped, and fields without a key keep their defaults. A null value
            // has no items and so changes nothing.
            if (field != fields.end()) {
                std::visit(Reader{member}, field->Place);
            }
        }
    }

    void operator()(const Record::List& list) const {
        StrictJson::Require(Value.is_array() || Value.is_null(), "an array");
        // Must come before the loop: it fills the list with default items, so that At(i) gives a
        // place to read into. A null has size 0 and empties the list.
        list.Reset(Value.size());
        for (size_t i = 0; i < Value.size(); ++i) {
            Reader{Value[i]}(list.At(i));
        }
    }

    const Json& Value;
};

struct Writer {
    Json operator()(const auto* place) const { return *place; }
    Json operator()(Secret* secret) const { return ShowsSecrets ? secret->c_str() : "(hidden)"; }

    Json operator()(Record* record) const {
        Json object = Json::object();
        for (const Record::Field& field : FieldsOf(*record)) {
            // Passing on this same visitor keeps ShowsSecrets in force for nested records, such as
            // the tokens inside a login result.
            object[field.Name] = std::visit(*this, field.Place);
        }
        return object;
    }

    Json operator()(const Record::List& list) const {
        Json array = Json::array();
        // The array's size doubles as the next index, and the null that At gives past the end
        // stops the loop.
        while (Record* item = list.At(array.size())) {
            array.push_back((*this)(item));
        }
        return array;
    }

    bool ShowsSecrets = true;
};

} // namespace

// Fields read before a failure stay changed, which is why Parse then returns a fresh record
// instead of this one.
bool Record::Read(std::string_view text) {
    try {
        Reader{StrictJson::Parse(text)}(this);
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("errro:{}", failure.what());
        return false;
    }
}

std::string Record::ToJson() const {
    return StrictJson::Write(Writer{}(const_cast<Record*>(this)));
}

std::string Record::ToString() const {
    std::string lines;
    for (const Field& field : FieldsOf(*this)) {
        const Json value = std::visit(Writer{.ShowsSecrets = false}, field.Place);
        // Values are in JSON form, so texts keep their quotes: a viewTag of "a" and a scene of 2
        // give viewTag:"a" and scene:2 on two lines.
        lines += fmt::format("{}:{}\n", field.Name, StrictJson::Write(value));
    }
    return lines;
}

} // namespace Nerio
