// Reading board rows.
#include "game/online/BoardRow.h"

#include "game/online/ServerText.h"

// Turns reply text into rows by field position. Each number passes its member's current value as
// the fallback, so "a;b;500" gives scoreAll 500 while week and secondsLeft stay -1.
BoardRow BoardRow::Parse(std::string_view line) {
    const std::vector<std::string> f = ServerText::Fields(line);
    BoardRow row;
    row.name = ServerText::FieldAt(f, 0);
    row.avatar = ServerText::FieldAt(f, 1);
    row.scoreAll = ServerText::Whole(ServerText::FieldAt(f, 2), row.scoreAll);
    row.scoreBoard = ServerText::Whole(ServerText::FieldAt(f, 3), row.scoreBoard);
    row.week = ServerText::Whole(ServerText::FieldAt(f, 4), row.week);
    row.secondsLeft = ServerText::Whole(ServerText::FieldAt(f, 5), row.secondsLeft);
    row.id = ServerText::FieldAt(f, 6);
    row.likes = ServerText::Whole(ServerText::FieldAt(f, 7), row.likes);
    row.country = ServerText::FieldAt(f, 8);
    return row;
}

std::vector<BoardRow> BoardRow::ParseBoard(std::string_view reply) {
    std::vector<BoardRow> rows;
    // Without this check a bare "null" reply would go through Parse and become one row named
    // "null".
    if (ServerText::IsNothing(reply)) return rows;
    for (const std::string& line : ServerText::Lines(reply)) rows.push_back(Parse(line));
    return rows;
}
