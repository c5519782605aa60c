/*
 * Holds one property-list value as a kind plus the storage for that kind: text for scalars, items
 * for arrays, entries for dicts. The factories set the kind and its storage together, and numbers
 * are parsed from the text at each read. Lookups that fail return one shared empty value, so calls
 * can be chained without checks.
 */
#include "engine/Value.h"

#include "base/CNumber.h"

namespace gx {
namespace {

const Value& emptyValue() {
    static const Value empty;
    return empty;
}

}  // namespace

Value Value::string(std::string text) {
    Value v;
    v.kind_ = Kind::String;
    v.text_ = std::move(text);
    return v;
}

// The text is not normalised: "007" stays "007" as a string and reads as 7. Kind takes part in
// equality, so integer "1" differs from string "1".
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

// Callable only on an rvalue, since it may leave the entries moved from.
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

int Value::asInt() const { return atoiText(text_); }

int64_t Value::asInt64() const { return atolText(text_); }

double Value::asDouble() const { return strtodText(text_); }

// The reference points into this value or into the static empty one, so it is never to a
// temporary.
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
