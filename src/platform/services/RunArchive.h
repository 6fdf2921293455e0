#pragma once

#include <string>

// The runs kept of earlier games, by the leaderboard entry's player id ("run-12").
class RunArchive {
public:
    virtual ~RunArchive() = default;
    virtual bool Has(const std::string& playerId) const = 0;
    // The file that holds it, "" when it is not kept.
    virtual std::string FileOf(const std::string& playerId) const = 0;
};
