// The weekly reward: the record of the last closed week and the reports that claim its places.
#include "server/GameProtocol.h"

#include "server/FormRules.h"

namespace server {

namespace {

// "a,b,c" split into exactly three parts, or nothing.
std::optional<std::array<std::string, 3>> ThreeParts(const std::string& text) {
    std::array<std::string, 3> parts;
    size_t from = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t comma = text.find(',', from);
        const bool last = i + 1 == parts.size();
        if (last != (comma == std::string::npos)) return std::nullopt;
        parts[i] = text.substr(from, last ? std::string::npos : comma - from);
        from = comma + 1;
    }
    return parts;
}

std::optional<int> ParseWeekNumber(const std::string& text) {
    const std::optional<int64_t> value = text.size() <= 2 ? FormRules::ParseScore(text) : std::nullopt;
    if (!value || *value < 1 || *value > 53) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

ProtocolReply GameProtocol::WeeklyReward(const std::string&, const RequestForm& form, const std::string&) {
    const std::string* user = form.Find("myID");
    if (!form.Is("table", "WeeklyReward") || !user || !FormRules::IsDeviceId(*user)) return ProtocolReply::Empty();
    const WeekSpan week = Week();
    const std::optional<ClosedWeek> closed = store_->LastClosedWeek(week);
    if (!closed) return ProtocolReply::Empty();
    const std::optional<BoardRow> mine = store_->FindPlayer(key_.Hash(*user), week);
    std::string line = std::to_string(closed->number);
    for (size_t place = 0; place < 3; ++place) {
        line += place ? ',' : ';';
        line += std::to_string(closed->ids[place]);
    }
    for (size_t place = 0; place < 3; ++place) {
        line += place ? ',' : ';';
        line += closed->claimed[place] ? '1' : '0';
    }
    line += ';';
    line += std::to_string(mine ? mine->id : -1);
    return ProtocolReply::Text(line);
}

ProtocolReply GameProtocol::ReportToppers(const std::string&, const RequestForm& form, const std::string&) {
    if (!form.Is("table", "WeeklyReward")) return ProtocolReply::Empty();
    const std::string* weekText = form.Find("week");
    const std::string* statuses = form.Find("sttoper");
    if (weekText || statuses) {
        // a claim: the places sent as "1" go from unclaimed to claimed; a "0" never undoes a claim
        const std::optional<int> number = weekText ? ParseWeekNumber(*weekText) : std::nullopt;
        const auto parts = statuses ? ThreeParts(*statuses) : std::nullopt;
        if (!number || !parts) return ProtocolReply::Empty();
        std::array<bool, 3> places{};
        for (size_t i = 0; i < places.size(); ++i) {
            if ((*parts)[i] != "0" && (*parts)[i] != "1") return ProtocolReply::Empty();
            places[i] = (*parts)[i] == "1";
        }
        return store_->ClaimPlaces(Week(), *number, places) > 0 ? ProtocolReply::Text("Done") : ProtocolReply::Empty();
    }
    // the current top three as a client saw it: the server keeps its own, so a well-formed report changes nothing
    const std::string* ids = form.Find("idtoper");
    const auto parts = ids ? ThreeParts(*ids) : std::nullopt;
    if (!parts) return ProtocolReply::Empty();
    for (const std::string& id : *parts)
        if (id != "-1" && !FormRules::ParseRowId(id)) return ProtocolReply::Empty();
    return ProtocolReply::Text("Done");
}

}  // namespace server
