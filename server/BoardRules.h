// The board requests the server takes: exactly the table, order, limit and bounds the game sends per address.
#pragma once

#include <optional>
#include <string>

#include "server/RequestForm.h"
#include "server/ScoreStore.h"

namespace server {

class BoardRules {
public:
    BoardRules() = delete;
    // The query a board request asks for, or nothing when any of its values is not one the game sends.
    static std::optional<BoardQuery> Accept(const std::string& path, const RequestForm& form);
};

}  // namespace server
