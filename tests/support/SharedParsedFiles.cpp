#include "core/StaticDataReader.h"

namespace {

// Every test of a process loads the same static data: parse each file once.
const bool kShared = (game::StaticDataReader::shareParsedFiles(true), true);

}  // namespace
