/*
 * Runs web requests through libcurl's multi interface, so that no call waits for a server. Fetch
 * builds a Transfer inside the waiting task and then calls Poll once a frame, which advances the
 * transfers of all tasks together and marks those that have ended. Each curl handle keeps a
 * pointer back to its Transfer, by which Poll and Receive find the object to fill.
 */
#include "engine/os/Web.h"

#include "engine/core/maths/Math.h"
#include "engine/os/Desktop.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace {

constexpr const char* Protocols = "http,https";
constexpr long MostRedirects = 5;
constexpr int FirstErrorStatus = 400;

/// Null until the first request. It is never freed, since a task may hold a transfer until the process ends.
CURLM* transfers = nullptr;

/// One request, under way from construction until it is finished or destroyed.
class Transfer {
public:
    explicit Transfer(const WebRequest& request) : maxBytes(request.MaxBytes) {
        if (transfers == nullptr) {
            transfers = curl_multi_init();
        }
        SetLimits(request);
        SetContent(request);
        // The handle keeps this object's address, for Poll to read back and for Receive to get as
        // self. A Transfer must therefore stay where it was built, and cannot be copied.
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_multi_add_handle(transfers, handle);
    }

    ~Transfer() {
        // The handle leaves the shared multi handle before it is freed. The headers go last, since
        // curl holds only a pointer to the list.
        curl_multi_remove_handle(transfers, handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        Response.Status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // A write error can only come from Receive turning data away. A failed transfer loses
            // its partial body, while a complete answer with status 404 keeps both body and
            // status.
            Response.Error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
            Response.Body.clear();
        } else if (status >= FirstErrorStatus) {
            Response.Error = fmt::format("HTTP status {}", status);
        }
        IsFinished = true;
    }

    bool IsFinished = false;
    WebResponse Response;

private:
    void SetLimits(const WebRequest& request) {
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MostRedirects);
        // 20 seconds become 20000 ms. To curl 0 means no limit, so the least is 1 ms.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(ToInt<long>(request.TimeLimit * 1000), 1L));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Dropping a request must not wait for a name lookup.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        // This option would replace the user's own list from the environment, so it is set only
        // where there is none.
        if (std::getenv("no_proxy") == nullptr && std::getenv("NO_PROXY") == nullptr) {
            curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1");
        }
    }

    void SetContent(const WebRequest& request) {
        curl_easy_setopt(handle, CURLOPT_URL, request.Address.c_str());
        for (const std::string& header : request.Headers) {
            headers = curl_slist_append(headers, header.c_str());
        }
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        if (request.Body) {
            // The size comes first, because the next option copies that many bytes at once.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body->size()));
            curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.Body->data());
        }
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t length, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With a limit of 10 and 8 bytes held, 2 more fit, but 3 more end the transfer.
        if (transfer.Response.Body.size() + length > transfer.maxBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.Response.Body.append(data, length);
        return length;
    }

    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::size_t maxBytes;
};

} // namespace

Task<WebResponse> Web::Fetch(WebRequest request) {
    if (!IsWebAddress(request.Address)) {
        co_return WebResponse{.Error = "The address is not http or https"};
    }
    Transfer transfer(request);
    while (!transfer.IsFinished) {
        // Another task's Poll may finish this transfer too, so the loop goes by the flag alone.
        co_await NextFrame();
        Poll();
    }
    co_return std::move(transfer.Response);
}

bool Web::Poll() {
    if (transfers == nullptr) {
        return false;
    }
    int running = 0;
    curl_multi_perform(transfers, &running);
    int unread = 0;
    while (const CURLMsg* ended = curl_multi_info_read(transfers, &unread)) {
        void* transfer = nullptr;
        curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(ended->data.result);
    }
    return running > 0;
}

std::string EscapeForUrl(std::string_view text) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.*";
    std::string escaped;
    for (const char c : text) {
        if (c == ' ') {
            escaped += '+';
        } else if (Plain.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Works byte by byte: "a&b" gives "a%26b", and a UTF-8 letter of two bytes gives two
            // escapes. The cast keeps bytes from 0x80 up from counting as negative.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}
