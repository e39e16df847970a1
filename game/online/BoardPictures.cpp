// Rows of pictures and the tickets that fill them.
#include "game/online/BoardPictures.h"

// Keeps a board's pictures in a list that BoardPictures owns and tickets watch weakly, so Rebuild
// expires earlier tickets by replacing it. Pointers from At or Deliver end with that list.
engine::Texture* BoardPictures::Ticket::Deliver(std::unique_ptr<engine::Texture> picture) const {
    const auto list = list_.lock();
    if (!list || row_ >= list->size() || !picture) return nullptr;
    (*list)[row_] = std::move(picture);
    return (*list)[row_].get();
}

void BoardPictures::Rebuild(size_t rowCount) {
    list_ = std::make_shared<std::vector<std::unique_ptr<engine::Texture>>>(rowCount);
}

engine::Texture* BoardPictures::At(size_t row) const {
    return list_ && row < list_->size() ? (*list_)[row].get() : nullptr;
}
