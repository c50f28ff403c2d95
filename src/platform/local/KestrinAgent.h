#pragma once

#include <string>

/// Stands in for the crash-report agent. A report goes no further than "crash.txt" in the data folder.
class KestrinAgent {
public:
    static void InitWithAppId(const std::string& appId);

    /// In debug mode a report is logged too.
    static void SetDebugMode(bool enabled);

    /// From now on, an exception that ends the process is reported first.
    static void EnableExceptionHandler();
};
