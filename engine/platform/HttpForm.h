// The text fields of a form post, kept in the order they were added and sent url-encoded.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpForm {
public:
    // Adds one field; a name may appear more than once, and every value is sent as text.
    HttpForm& Add(std::string name, std::string value);

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    // The value of the first field of that name, or null.
    const std::string* Find(const std::string& name) const;
    // "name=value&name=value" in application/x-www-form-urlencoded form.
    std::string Encoded() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
