// Sends one request of the protocol and waits for it by the request wait rule, inside a routine.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/HttpClient.h"
#include "game/online/ServerRequest.h"

namespace engine {
class Engine;
}

class ServerCall {
public:
    ServerCall() = delete;

    // The request wait rule: while the request runs and less than limit seconds have been waited, wait step
    // seconds more; then wait for its end without a further limit. A slow server only delays the reply.
    struct Wait {
        float step = 0.1f;
        float limit = 10.0f;
        // requestTime and maxTime of the record.
        static Wait FromRecord();
    };

    // Starts the request on the engine's HTTP client; null (logged) when the engine has none.
    static engine::HttpRequestHandle Send(engine::Engine& engine, const ServerRequest& request,
                                          engine::HttpRequestOptions options = {});
    // A routine that sends the request when started and hands the reply to onReply: empty after any failure
    // (transport, timeout, a status other than 2xx).
    static engine::Routine Call(engine::Engine& engine, ServerRequest request, Wait wait,
                                std::function<void(const std::string&)> onReply);
};
