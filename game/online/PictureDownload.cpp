// Avatar downloads.
#include "game/online/PictureDownload.h"

#include "engine/core/Engine.h"
#include "game/online/ServerCall.h"

// Downloads a picture, decodes it within the limits and hands over a texture of its corner. Run
// polls the request and passes the finished bytes to ToTexture, which logs the reason for a
// refusal and returns null, so onPicture isn't called.
std::unique_ptr<engine::Texture> PictureDownload::ToTexture(engine::Engine& engine, std::span<const uint8_t> bytes) {
    std::string why;
    const std::optional<engine::Picture> picture = engine::PictureDecoder::Decode(bytes, kLimits, &why);
    if (!picture) {
        engine.log().Info("avatar picture refused: " + why);
        return nullptr;
    }
    engine::Picture corner = picture->LowerLeft(kShownSize, kShownSize);
    // The size comes from the corner itself, since a picture smaller than kShownSize yields a
    // smaller one.
    auto texture = std::make_unique<engine::Texture>("avatar", corner.width, corner.height);
    texture->SetPixels(std::move(corner.rgba));
    texture->repeat = false;
    texture->mipmaps = false;
    engine.tree().registry().Add(*texture);
    return texture;
}

engine::Routine PictureDownload::Run(engine::Engine& engine, std::string url,
                                     std::function<void(std::unique_ptr<engine::Texture>)> onPicture) {
    if (url.empty() || url == "Null") co_return;
    engine::HttpRequestOptions options;
    // The byte cap applies to the download itself, before the decoder checks its own limits.
    options.maxReplyBytes = kMaxBytes;
    engine::HttpRequestHandle request = ServerCall::Send(engine, ServerRequest{url, {}, false}, options);
    while (request && !request->done()) co_await engine::WaitSeconds(0.1);
    if (!request || request->failed()) co_return;
    // Ownership of the texture passes to onPicture, and nothing is kept here.
    if (auto texture = ToTexture(engine, request->bytes())) onPicture(std::move(texture));
}
