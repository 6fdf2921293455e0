#pragma once

#include <string>
#include <string_view>

// A SHA-256 digest of bytes given in pieces, written as 64 lowercase hex digits: the fingerprint by
// which a record file shows it is as it was written.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(std::string_view bytes);
    // The digest of everything added so far; adding may go on after.
    std::string Hex() const;

    static std::string Of(std::string_view bytes);

private:
    struct State;
    State* state_;
};
