#include "engine/Value.h"

#include <cstdlib>
#include <limits>

namespace gx {
namespace {

const Value& emptyValue() {
    static const Value empty;
    return empty;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// atoi rules: leading blanks, an optional sign, then the leading digits; the result saturates.
int64_t parseLeadingInteger(const std::string& text) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign so that the minimum is reachable without overflow.
    int64_t result = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            if (result < (kMin + digit) / 10) return kMin;
            result = result * 10 - digit;
        } else {
            if (result > (kMax - digit) / 10) return kMax;
            result = result * 10 + digit;
        }
    }
    return result;
}

}  // namespace

Value Value::string(std::string text) {
    Value v;
    v.kind_ = Kind::String;
    v.text_ = std::move(text);
    return v;
}

Value Value::integer(std::string text) {
    Value v;
    v.kind_ = Kind::Integer;
    v.text_ = std::move(text);
    return v;
}

Value Value::real(std::string text) {
    Value v;
    v.kind_ = Kind::Real;
    v.text_ = std::move(text);
    return v;
}

Value Value::boolean(bool on) {
    Value v;
    v.kind_ = Kind::Boolean;
    v.text_.assign(1, on ? '1' : '0');
    return v;
}

Value Value::array(ValueVector items) {
    Value v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

ValueMap Value::takeDict() && {
    if (kind_ != Kind::Dict) return {};
    return std::move(entries_);
}

Value Value::dict(ValueMap entries) {
    Value v;
    v.kind_ = Kind::Dict;
    v.entries_ = std::move(entries);
    return v;
}

bool Value::isScalar() const {
    return kind_ == Kind::String || kind_ == Kind::Integer || kind_ == Kind::Real || kind_ == Kind::Boolean;
}

const std::string& Value::asString() const {
    // Containers and empty values never hold text, so text_ is empty for them.
    return text_;
}

int Value::asInt() const {
    const int64_t wide = parseLeadingInteger(text_);
    if (wide > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (wide < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(wide);
}

int64_t Value::asInt64() const { return parseLeadingInteger(text_); }

double Value::asDouble() const {
    // strtod gives 0 when no number leads the text, and +-HUGE_VAL on overflow.
    return std::strtod(text_.c_str(), nullptr);
}

const ValueMap& Value::asDict() const { return isDict() ? entries_ : emptyValue().entries_; }

const ValueVector& Value::asArray() const { return isArray() ? items_ : emptyValue().items_; }

const Value& Value::at(const std::string& key) const {
    if (!isDict()) return emptyValue();
    const auto found = entries_.find(key);
    return found == entries_.end() ? emptyValue() : found->second;
}

const Value& Value::at(size_t index) const {
    if (!isArray() || index >= items_.size()) return emptyValue();
    return items_[index];
}

}  // namespace gx
