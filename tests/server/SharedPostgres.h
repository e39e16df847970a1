// One PostgreSQL cluster for a whole test program, started by scripts/pg-cluster, with a fresh database per use.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace servertest {

class SharedPostgres {
public:
    // The program's cluster; started by the program's test environment before any test.
    static SharedPostgres& Get();

    // Starts the cluster in a folder of its own; false with `why` set when it cannot.
    bool Start();
    // Stops it as an operator would (fast shutdown), keeping its data for the next Start.
    void Stop();
    // Stops it and removes its folder.
    void Remove();
    bool running() const { return running_; }
    // True when PostgreSQL is not installed here at all (the tests are skipped, not failed).
    bool missing() const { return missing_; }
    const std::string& why() const { return why_; }

    // A new, empty database of the cluster, as an address for --store.
    std::string NewDatabase();

private:
    std::string folder_;
    std::string address_;
    std::string why_;
    bool running_ = false;
    bool missing_ = false;
    int databases_ = 0;
};

}  // namespace servertest
