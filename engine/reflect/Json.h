#pragma once
// The JSON document type of the data layer. Objects keep their keys in file order, so documents
// written back read like the files they came from.

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
