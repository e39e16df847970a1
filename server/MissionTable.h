// The daily mission and challenge: a table from the content folder, one entry of each handed out per UTC day.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

class MissionTable {
public:
    // Reward kinds the game pays: coins, keys, hoverboards, head starts, score boosters, wheel spins, scratch cards.
    static constexpr int kRewardKinds = 7;

    struct Mission {
        int item = 0;
        int count = 0;
        int reward = 0;
        int amount = 0;
    };
    struct Challenge {
        std::string word;
        int reward = 0;
        // The amount is drawn from least (included) to most (excluded).
        int least = 0;
        int most = 0;
    };

    // Reads and checks the table; an entry the game could not show or pay is refused with its place named.
    static std::optional<MissionTable> Load(const std::filesystem::path& file, std::string& error);

    // The records of a day: "M<n>;<date>;<item>;<count>;<reward>;<amount>" and
    // "C<n>;<date>;<word>;<reward>;<least>,<most>". The date makes each day's record new to the game, and every
    // character stays within what the game's guarded saves can hold.
    std::string MissionRecord(int64_t dayIndex) const;
    std::string ChallengeRecord(int64_t dayIndex) const;

private:
    std::vector<Mission> missions_;
    std::vector<Challenge> challenges_;
};

}  // namespace server
