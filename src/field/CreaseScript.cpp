/*
 * Remembers who was counted last, so the same batsman re-entering scores nothing.
 */
#include "field/CreaseScript.h"

bool CreaseScript::Arrive(const std::string& batsmanName) {
    if (!isKeepingCount || oldName == batsmanName || !IsBatsman(batsmanName)) return false;
    oldName = batsmanName;
    return true;
}
