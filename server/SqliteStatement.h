// One use of a prepared SQLite statement: bind, step, read columns; reset and unbound when it goes out of scope.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace server {


class SqliteStatement {
public:
    // Borrows a statement of a connection's cache; a null one fails every step. An error of the database (not
    // the end of the rows) is written to `failure`, so that the connection can say what went wrong.
    SqliteStatement(sqlite3_stmt* statement, std::string* failure) : statement_(statement), failure_(failure) {}
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, std::string_view value);
    // True while there is a row to read; false at the end or on an error (see failed()).
    bool Step();
    // Steps to the end: true when the statement ran through without an error.
    bool Run();
    bool failed() const { return failed_; }

    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* statement_;
    std::string* failure_;
    bool failed_ = false;
};

}  // namespace server
