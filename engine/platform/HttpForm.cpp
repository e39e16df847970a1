// Form fields and their url encoding, done by libcurl.
#include "engine/platform/HttpForm.h"

#include <curl/curl.h>

namespace engine {

namespace {

// Collects name and value pairs and joins their percent-encoded forms into one body, so that '&'
// and '=' inside a field cannot be taken for separators.
std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return std::string();
    std::string result(escaped);
    curl_free(escaped);
    return result;
}

}  // namespace

HttpForm& HttpForm::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

const std::string* HttpForm::Find(const std::string& name) const {
    for (const auto& field : fields_)
        if (field.first == name) return &field.second;
    return nullptr;
}

std::string HttpForm::Encoded() const {
    std::string body;
    for (const auto& [name, value] : fields_) {
        // Each field adds at least '=', so the body is empty only before the first one; a=1 and
        // b="x y" give "a=1&b=x%20y".
        if (!body.empty()) body += '&';
        body += Escaped(name);
        body += '=';
        body += Escaped(value);
    }
    return body;
}

}  // namespace engine
