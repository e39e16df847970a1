// Connections to one PostgreSQL database, shared by the request threads: each takes one for a call and gives it back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/pqxx>

#include "server/ScoreStore.h"

namespace server {

class PostgresPool {
public:
    // Called on every new connection (to prepare its statements) before it is handed out.
    using Setup = std::function<void(pqxx::connection&)>;

    // At most `size` connections at once, made when needed; a call waits for one at most `patience`.
    PostgresPool(std::string address, int size, std::chrono::milliseconds patience, Setup setup, StoreLog log);
    ~PostgresPool();
    PostgresPool(const PostgresPool&) = delete;
    PostgresPool& operator=(const PostgresPool&) = delete;

    // A connection lent for one call, given back when the lease ends; dropped instead when it broke.
    class Lease {
    public:
        Lease(PostgresPool* pool, std::unique_ptr<pqxx::connection> connection);
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        pqxx::connection* get() const { return connection_.get(); }
        explicit operator bool() const { return connection_ != nullptr; }

    private:
        PostgresPool* pool_;
        std::unique_ptr<pqxx::connection> connection_;
    };
    // A working connection, or an empty lease (after a line in the log) when none could be had in time.
    Lease Take();

    // Runs `call` on a lent connection: false when no connection could be had or the call threw (said in the
    // log, and a connection that broke is dropped, so that the next call makes a new one).
    bool Run(const std::function<bool(pqxx::connection&)>& call);

    // An error of libpq or libpqxx as one line of the log.
    static std::string OneLine(const std::exception& error);
    // The address with the time limits every connection of the server uses.
    static std::string WithLimits(const std::string& address);
    // A connection of its own, outside the pool (for setting up the schema); throws when it cannot connect.
    std::unique_ptr<pqxx::connection> Connect() const;

private:
    void GiveBack(std::unique_ptr<pqxx::connection> connection);

    std::string address_;
    int size_;
    std::chrono::milliseconds patience_;
    Setup setup_;
    StoreLog log_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
    int open_ = 0;
};

}  // namespace server
