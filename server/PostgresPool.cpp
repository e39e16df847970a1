// Lending connections, making them when the pool has room, and dropping the ones the database closed.
#include "server/PostgresPool.h"

#include <pqxx/pqxx>

namespace server {

namespace {

// Seconds to wait for the database to accept a connection, and milliseconds a statement may run: a request
// waiting on a database that went away ends in an empty reply instead of holding its thread.
constexpr int kConnectSeconds = 2;
constexpr int kStatementMs = 4000;

}  // namespace

PostgresPool::PostgresPool(std::string address, int size, std::chrono::milliseconds patience, Setup setup,
                           StoreLog log)
    : address_(std::move(address)), size_(size), patience_(patience), setup_(std::move(setup)), log_(std::move(log)) {}

PostgresPool::~PostgresPool() = default;

std::string PostgresPool::OneLine(const std::exception& error) {
    std::string what = error.what();
    while (!what.empty() && (what.back() == '\n' || what.back() == ' ')) what.pop_back();
    for (char& c : what)
        if (c == '\n' || c == '\r') c = ' ';
    return what;
}

std::string PostgresPool::WithLimits(const std::string& address) {
    const char joint = address.find('?') == std::string::npos ? '?' : '&';
    std::string out = address + joint + "application_name=runner-server";
    if (address.find("connect_timeout=") == std::string::npos)
        out += "&connect_timeout=" + std::to_string(kConnectSeconds);
    // as a start-up option, so that a connection made again after a loss keeps it
    if (address.find("options=") == std::string::npos)
        out += "&options=-c%20statement_timeout%3D" + std::to_string(kStatementMs);
    return out;
}

std::unique_ptr<pqxx::connection> PostgresPool::Connect() const {
    return std::make_unique<pqxx::connection>(WithLimits(address_));
}

PostgresPool::Lease::Lease(PostgresPool* pool, std::unique_ptr<pqxx::connection> connection)
    : pool_(pool), connection_(std::move(connection)) {}

PostgresPool::Lease::Lease(Lease&& other) noexcept : pool_(other.pool_), connection_(std::move(other.connection_)) {}

PostgresPool::Lease::~Lease() {
    if (pool_) pool_->GiveBack(std::move(connection_));
}

void PostgresPool::GiveBack(std::unique_ptr<pqxx::connection> connection) {
    {
        std::lock_guard lock(mutex_);
        if (connection && connection->is_open()) idle_.push_back(std::move(connection));
        else --open_;
    }
    freed_.notify_one();
}

PostgresPool::Lease PostgresPool::Take() {
    {
        std::unique_lock lock(mutex_);
        const bool ready = freed_.wait_for(lock, patience_, [this] { return !idle_.empty() || open_ < size_; });
        if (!ready) {
            lock.unlock();
            if (log_) log_("store: every database connection stayed busy for the request's time limit");
            return Lease(nullptr, nullptr);
        }
        if (!idle_.empty()) {
            std::unique_ptr<pqxx::connection> connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(this, std::move(connection));
        }
        ++open_;
    }
    // connecting happens outside the lock: other threads go on taking idle connections meanwhile
    try {
        std::unique_ptr<pqxx::connection> connection = Connect();
        if (setup_) setup_(*connection);
        return Lease(this, std::move(connection));
    } catch (const std::exception& e) {
        if (log_) log_("store: cannot connect to the database: " + OneLine(e));
        GiveBack(nullptr);
        return Lease(nullptr, nullptr);
    }
}

bool PostgresPool::Run(const std::function<bool(pqxx::connection&)>& call) {
    Lease lease = Take();
    if (!lease) return false;
    try {
        return call(*lease.get());
    } catch (const std::exception& e) {
        if (log_) log_("store: " + OneLine(e));
        return false;
    }
}

}  // namespace server
