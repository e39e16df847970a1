// The avatar pictures of one shown leaderboard, by row: sized to the board's rows when it is built, so a picture
// still on its way for a board built earlier is dropped instead of landing on another player's row.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

class BoardPictures {
public:
    // Where one row's picture goes once it has arrived; it goes nowhere once its list was rebuilt or let go.
    class Ticket {
    public:
        Ticket() = default;
        // Keeps the picture at the ticket's row and returns it; null (and the picture dropped) when the list is gone.
        engine::Texture* Deliver(std::unique_ptr<engine::Texture> picture) const;

    private:
        friend class BoardPictures;
        Ticket(std::weak_ptr<std::vector<std::unique_ptr<engine::Texture>>> list, size_t row)
            : list_(std::move(list)), row_(row) {}
        std::weak_ptr<std::vector<std::unique_ptr<engine::Texture>>> list_;
        size_t row_ = 0;
    };

    // A fresh list of rowCount empty places; the pictures of the old list go, and its tickets deliver nowhere.
    void Rebuild(size_t rowCount);
    size_t size() const { return list_ ? list_->size() : 0; }
    // The picture of a row, or null while it has not arrived (the row keeps its placeholder).
    engine::Texture* At(size_t row) const;
    Ticket TicketFor(size_t row) const { return Ticket(list_, row); }

private:
    std::shared_ptr<std::vector<std::unique_ptr<engine::Texture>>> list_;
};
