#pragma once

#include <string>
#include <vector>

// Shows sprites of a team sheet by their short name ("Batsman_Front"), remembering the last one
// applied. A name the sheet lacks leaves the previous sprite on screen.
class SpriteSwapper {
public:
    // Takes a sheet's full picture names ("Teams/sheetIN1/Batsman_Front") and forgets the last name,
    // so the next Apply shows its sprite anew.
    void Load(const std::vector<std::string>& pictures);
    // True when the shown picture changed.
    bool Apply(const std::string& wanted);

    const std::string& lastName() const { return lastName_; }
    // The full name of the picture on screen, empty before the first one found.
    const std::string& shown() const { return shown_; }
    bool Has(const std::string& name) const { return Find(name) != nullptr; }

private:
    const std::string* Find(const std::string& name) const;

    std::vector<std::string> pictures_;
    std::string lastName_;
    std::string shown_;
};
