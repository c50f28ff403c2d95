#pragma once

#include "engine/core/tasks/Task.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct WebRequest {
    /// Only http and https are followed, also after a redirect.
    std::string Address;
    /// With a body the request is a POST.
    std::optional<std::string> Body;
    /// Each as "Name: value".
    std::vector<std::string> Headers;
    float TimeLimit = 20;
    std::size_t MaxBytes = 8 << 20;
};

struct WebResponse {
    bool Succeeded() const { return Error.empty(); }

    /// Empty after a complete answer with a status below 400.
    std::string Error;
    int Status = 0;
    std::string Body;
};

/// Requests to web servers. They advance on the main thread, once a frame.
class Web {
public:
    /// `const WebResponse response = co_await Web::Fetch({.Address = address});`
    /// Stopping the task drops the request.
    static Task<WebResponse> Fetch(WebRequest request);

    /// Advances every request without waiting, and tells whether any still lacks its answer.
    static bool Poll();
};

/// Escapes a value for a query string as a form does: a blank becomes "+".
std::string EscapeForUrl(std::string_view text);
