// Choosing the migrations a database still needs.
#include "server/SchemaMigrations.h"

namespace server {

// Picks the migrations above the database's version in one pass over `all`, which must be sorted,
// since its last entry counts as the newest. With versions 1 to 3, applied 1 gives 2 and 3,
// applied 3 an empty list, and applied 4 an error. The pointers point into `all`, which must
// outlive them.
std::optional<std::vector<const Migration*>> PendingMigrations(std::span<const Migration> all, int applied,
                                                               std::string& error) {
    const int newest = all.empty() ? 0 : all.back().version;
    if (applied > newest) {
        error = "the store's schema is at version " + std::to_string(applied) + ", newer than this server's " +
                std::to_string(newest) + "; run the newer runner-server that made it";
        return std::nullopt;
    }
    std::vector<const Migration*> pending;
    for (const Migration& migration : all)
        if (migration.version > applied) pending.push_back(&migration);
    return pending;
}

}  // namespace server
