/*
 * Prints and compares protobuf messages through reflection, and turns the names of enumeration
 * values into readable words.
 */
#include "protocol/MessageValues.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

#include <cctype>

std::string MessageText(const google::protobuf::Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string text;
    // A message that cannot be expressed as JSON still gets a readable text.
    if (!google::protobuf::util::MessageToJsonString(message, &text, options).ok()) {
        return message.ShortDebugString();
    }
    return text;
}

bool MessagesEqual(const google::protobuf::Message& left, const google::protobuf::Message& right) {
    // The differencer expects two messages of one type, so the descriptors are compared first.
    return left.GetDescriptor() == right.GetDescriptor() &&
           google::protobuf::util::MessageDifferencer::Equals(left, right);
}

std::string ResultName(const google::protobuf::EnumDescriptor& enumeration, int value) {
    const auto* named = enumeration.FindValueByNumber(value);
    if (named == nullptr) {
        return std::to_string(value);
    }
    std::string name;
    // Starts as an underscore so that the first letter becomes a capital.
    unsigned char previous = '_';
    for (const unsigned char letter : named->name()) {
        if (letter != '_') {
            const bool startsWord = previous == '_' || std::isdigit(previous) != 0;
            const bool followsCapital = std::isupper(previous) != 0;
            // A letter after an underscore or digit is raised, and one after a capital is lowered:
            // "ITEM2BIG" becomes "Item2Big".
            const int shown = startsWord ? std::toupper(letter) : followsCapital ? std::tolower(letter) : letter;
            name += static_cast<char>(shown);
        }
        // Remembers the letter as spelled in the schema, not as shown, and underscores as well.
        previous = letter;
    }
    return name;
}
