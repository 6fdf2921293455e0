#pragma once

#include <string>

// Where an installed game finds its data: beside its binary, in ../share/zintara. "" when the binary
// does not stand in such a tree (a build folder: the source tree's data/ is used).
std::string InstalledDataDirectory();
