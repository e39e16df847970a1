// Versioned changes of a store's schema: a store applies, in order, the ones its database has not had yet.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace server {

struct Migration {
    // Counted from 1, each one higher than the one before; a version once shipped never changes its text.
    int version = 0;
    const char* name = "";
    const char* sql = "";
};

// Every store keeps the versions it has applied in this table, one row each.
inline constexpr const char* kMigrationsTable = "schema_migrations";

// The migrations still to apply to a database at version `applied`, in order; nothing, with a one-line error,
// when the database is at a version this program does not know (made by a newer server).
std::optional<std::vector<const Migration*>> PendingMigrations(std::span<const Migration> all, int applied,
                                                               std::string& error);

}  // namespace server
