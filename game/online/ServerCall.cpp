// The request wait rule.
#include "game/online/ServerCall.h"

#include "engine/core/Engine.h"
#include "game/core/Modules.h"

// Turns a built request into one HTTP exchange and hands the outcome to a callback as plain text.
// The routine holds the request handle while it waits, first in counted steps, then open-ended, so
// onReply comes after the exchange has ended.
ServerCall::Wait ServerCall::Wait::FromRecord() {
    return Wait{Modules::requestTime, Modules::maxTime};
}

engine::HttpRequestHandle ServerCall::Send(engine::Engine& engine, const ServerRequest& request,
                                           engine::HttpRequestOptions options) {
    auto* client = engine.GetSystem<engine::HttpClient>();
    if (!client) {
        engine.log().Info("game server: no HTTP client in this engine (OnlineRoles::Provide adds one); " + request.url +
                          " is not sent");
        return nullptr;
    }
    return request.post ? client->Post(request.url, request.form, options) : client->Get(request.url, options);
}

engine::Routine ServerCall::Call(engine::Engine& engine, ServerRequest request, Wait wait,
                                 std::function<void(const std::string&)> onReply) {
    engine::HttpRequestHandle sent = Send(engine, request);
    double waited = 0;
    while (sent && !sent->done() && waited < wait.limit) {
        // Adds up nominal steps, not measured time: 0.1 and 10 give about a hundred rounds.
        waited += wait.step;
        co_await engine::WaitSeconds(wait.step);
    }
    if (sent && !sent->done()) co_await engine::WaitFor(sent);
    // Reached without a request too: a null handle skips both waits and gives the empty text.
    onReply(sent && !sent->failed() ? sent->text() : std::string());
}
