#pragma once

#include <string>

// The runs kept of earlier games, by the leaderboard entry's player id ("run-12").
class RunArchive {
public:
    virtual ~RunArchive() = default;
    virtual bool Has(const std::string& playerId) const = 0;
};
