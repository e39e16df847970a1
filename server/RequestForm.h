// The fields of one request, by name; a field sent twice makes the whole form ambiguous and it is refused.
#pragma once

#include <map>
#include <string>

namespace server {

struct RequestForm {
    std::map<std::string, std::string> fields;
    // False when some field came more than once.
    bool unambiguous = true;

    // The field's value, or null when it was not sent.
    const std::string* Find(const std::string& name) const {
        auto it = fields.find(name);
        return it == fields.end() ? nullptr : &it->second;
    }
    bool Is(const std::string& name, const std::string& expected) const {
        const std::string* value = Find(name);
        return value && *value == expected;
    }
};

}  // namespace server
