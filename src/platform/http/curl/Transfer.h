#pragma once

#include "platform/http/Message.h"

#include <curl/curl.h>

namespace velk::http {

/// One request as libcurl sees it, running for as long as this object lives. Private to the engine.
class Transfer {
public:
    Transfer(CURLM* multi, Request request);
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    CURL* handle() const { return m_handle; }
    Response response(CURLcode result) const;

private:
    void setLimits();
    void setMethodAndBody();
    void setHeaders();
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

    CURLM* const m_multi;
    CURL* const m_handle = curl_easy_init();
    curl_slist* m_headers = nullptr;
    const Request m_request;
    QByteArray m_received;
};

} // namespace velk::http
