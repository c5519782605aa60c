#pragma once

#include <optional>
#include <string>

#include "engine/Value.h"

namespace gx {

// XML property lists, version 1.0.
class PropertyList {
public:
    // A dictionary, or nothing when the file is missing, is not a property list or its root is not a dict.
    static std::optional<Value> read(const std::string& path);
    static std::optional<Value> parse(const std::string& xml);
    // Writes atomically (temporary file, sync, rename); on failure logs, keeps the old file, returns false.
    static bool write(const Value& root, const std::string& path);
    static std::string toXml(const Value& root);
};

}  // namespace gx
