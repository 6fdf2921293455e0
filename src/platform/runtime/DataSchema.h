#pragma once

#include <string>

#include <nlohmann/json.hpp>

class DataFile;

// The declared shape of the data files: data/schema/<file> says, for data/<file>, which keys an
// object must have and may have, what type and range each value is, how long each list is and
// which values of a list must be unique. The game checks every data file against its schema at
// start, before anything is built from them, so that a fault is found at once rather than when a
// value is first used. The schema language is described in data/README.md.
class DataSchema {
public:
    // Checks every *.json of the data folder against its schema; a data file without a schema, a
    // schema without its file and every mismatch is a fault of DataFile::Faults().
    static void CheckEveryFile();
    // Checks one loaded file against a loaded schema file: faults of the data are reported by file,
    // faults of the schema itself by schema.
    static void Check(const DataFile& file, const DataFile& schema);
    // The folder of the schemas within the data folder.
    static constexpr const char* FOLDER = "schema";
};
