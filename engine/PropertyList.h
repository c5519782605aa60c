#pragma once

#include <optional>
#include <string>

#include "engine/Value.h"

namespace gx {

// XML property lists, version 1.0.
class PropertyList {
public:
    // A dictionary, or nothing (and one log line) when the file is missing, is not a property list or its
    // root is not a dict. A relative name is looked up through FileUtils::fullPathForFilename. <date> and
    // <data> read as strings holding their text.
    static std::optional<Value> read(const std::string& path);
    static std::optional<Value> parse(const std::string& xml);
    // Writes atomically (temporary file, sync, rename); on failure logs, keeps the old file, returns false.
    // Text that XML cannot carry is repaired on the way out: malformed UTF-8 becomes U+FFFD and forbidden
    // control characters are dropped. Empty values inside containers are left out.
    static bool write(const Value& root, const std::string& path);
    // The same for a dictionary held outside a Value (no copy of it is made).
    static bool write(const ValueMap& root, const std::string& path);
    static std::string toXml(const Value& root);
};

}  // namespace gx
