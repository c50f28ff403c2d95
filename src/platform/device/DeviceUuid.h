#pragma once

#include <string>

/// An id of the device in the form of a UUID.
class DeviceUuid {
public:
    /// The id in the device's preferences file, which is made from the device's name and identifier if it is missing.
    static std::string Stored();

    /// Version 3, of the name alone.
    static std::string FromName(std::string_view name);
};
