#pragma once

#include "engine/core/ForEach.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Nerio {

/// A text that a record's diagnostic form does not show.
struct Secret : std::string {
    using std::string::string;
    using std::string::operator=;
};

/// The base of the SDK's records, which travel as JSON objects. A record names its fields with NERIO_RECORD.
class Record {
public:
    /// A field that is a list of records.
    struct List {
        std::function<Record*(size_t index)> At; ///< Null past the end.
        std::function<void(size_t count)> Reset;
    };

    struct Field {
        std::string_view Name;
        std::variant<int*, std::int64_t*, double*, bool*, std::string*, Secret*, Record*, List> Place;
    };

    virtual ~Record() = default;

    std::string ToJson() const;

    /// One line for each field, for the log.
    std::string ToString() const;

    virtual void ListFields(std::vector<Field>&) {}

protected:
    /// A key is a field's name, with or without an underscore in front. A text that does not fit is logged, and gives
    /// a record in its default state.
    template <class Type>
    static Type Parse(std::string_view text) {
        Type record;
        return static_cast<Record&>(record).Read(text) ? record : Type();
    }

    template <class Type>
    static decltype(Field::Place) PlaceOf(Type& value) {
        return &value;
    }

    template <class Item>
    static List PlaceOf(std::vector<Item>& items) {
        return {[&items](size_t index) -> Record* { return index < items.size() ? &items[index] : nullptr; },
                [&items](size_t count) { items.assign(count, Item()); }};
    }

    /// Logs a text that does not fit.
    bool Read(std::string_view text);
};

} // namespace Nerio

#define NERIO_FIELD(name) fields.push_back({#name, PlaceOf(name)});

/// Gives a record its `ParseJson`, and names the fields that it adds to those of its base.
#define NERIO_RECORD(Type, Base, ...)                                                                                  \
    static Type ParseJson(std::string_view text) {                                                                     \
        return Parse<Type>(text);                                                                                      \
    }                                                                                                                  \
    void ListFields(std::vector<Field>& fields) override {                                                             \
        Base::ListFields(fields);                                                                                      \
        FOR_EACH(NERIO_FIELD, __VA_ARGS__)                                                                             \
    }
