// One request of the game server protocol as built from the record: its address, and its form for a post.
#pragma once

#include <string>

#include "engine/platform/HttpForm.h"

struct ServerRequest {
    std::string url;
    engine::HttpForm form;
    bool post = true;  // false: a plain GET without fields
};
