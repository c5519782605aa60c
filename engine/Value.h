#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gx {

class Value;
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

// A property-list value. Scalars keep the text as written in the file; <true/> and <false/> read as "1"
// and "0". Accessors of the wrong kind give an empty result, never a crash.
class Value {
public:
    enum class Kind { None, String, Integer, Real, Boolean, Array, Dict };

    Value() = default;
    static Value string(std::string text);
    static Value integer(std::string text);
    static Value real(std::string text);
    static Value boolean(bool on);
    static Value array(ValueVector items);
    static Value dict(ValueMap entries);

    Kind kind() const { return kind_; }
    bool isNone() const { return kind_ == Kind::None; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isScalar() const;

    // The scalar's text; empty for containers.
    const std::string& asString() const;
    // C atoi rules (leading blanks, sign, leading digits); saturates instead of overflowing.
    int asInt() const;
    int64_t asInt64() const;
    // C strtod rules; 0 when the text holds no number.
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    bool asBool() const { return asInt() != 0; }
    const ValueMap& asDict() const;
    // Moves the entries of a dict out of a value that is going away; empty for other kinds.
    ValueMap takeDict() &&;
    const ValueVector& asArray() const;
    // The entry of a dict, or an empty value.
    const Value& at(const std::string& key) const;
    // The item of an array, or an empty value.
    const Value& at(size_t index) const;

    bool operator==(const Value&) const = default;

private:
    Kind kind_ = Kind::None;
    std::string text_;
    ValueVector items_;
    ValueMap entries_;
};

}  // namespace gx
