/*
 * Encodes text for queries, looks up form fields and attaches a request's reading to its response.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <algorithm>

namespace frelbix {

std::string UrlEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: "é" in
            // UTF-8 becomes %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string QueryText(const std::vector<HttpField>& fields) {
    std::string query;
    for (const auto& [name, value] : fields) query += (query.empty() ? "" : "&") + name + "=" + UrlEncoded(value);
    return query;
}

// The first of several fields with one name wins. The view points into the form, so it must not
// outlive the request or a change to its fields.
std::string_view HttpRequest::FormValue(std::string_view name) const {
    const auto field = std::ranges::find(form, name, &HttpField::name);
    return field == form.end() ? std::string_view() : field->value;
}

HttpResponse WithReading(const HttpRequest& request, HttpResponse response) {
    if (request.read) response.reading = request.read(response);
    return response;
}

}  // namespace frelbix
