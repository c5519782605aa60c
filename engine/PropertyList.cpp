#include "engine/PropertyList.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <pugixml.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace gx {
namespace {

// Deeper nesting than this is taken for a hostile file rather than game data.
constexpr int kMaxDepth = 128;

// ---- Reading ----

// Builds values from a parsed document; the first structural fault is kept in `error`.
class Reader {
public:
    std::optional<Value> readRoot(const pugi::xml_document& doc) {
        const pugi::xml_node plist = doc.document_element();
        if (std::strcmp(plist.name(), "plist") != 0) return fail("the root element is <", plist.name(), ">, not <plist>");
        const pugi::xml_node root = firstElement(plist);
        if (!root) return fail("the plist is empty");
        if (std::strcmp(root.name(), "dict") != 0) return fail("the root is <", root.name(), ">, not <dict>");
        return readValue(root, 0);
    }

    std::string error;

private:
    // Keeps the first reason only; the parts are joined into one text.
    std::optional<Value> fail(std::string_view why, std::string_view detail = {}, std::string_view rest = {}) {
        if (error.empty()) {
            error.reserve(why.size() + detail.size() + rest.size());
            error.append(why).append(detail).append(rest);
        }
        return std::nullopt;
    }

    static pugi::xml_node firstElement(pugi::xml_node parent) {
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) return child;
        }
        return {};
    }

    static pugi::xml_node nextElement(pugi::xml_node node) {
        for (pugi::xml_node next = node.next_sibling(); next; next = next.next_sibling()) {
            if (next.type() == pugi::node_element) return next;
        }
        return {};
    }

    // All character data of the element, exactly as written (split text and CDATA sections are joined).
    static std::string textOf(pugi::xml_node element) {
        const pugi::xml_node only = element.first_child();
        if (only && !only.next_sibling() && only.type() == pugi::node_pcdata) return only.value();
        std::string text;
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        }
        return text;
    }

    std::optional<Value> readValue(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth) return fail("nesting deeper than ", std::to_string(kMaxDepth), " levels");
        const std::string_view name = node.name();
        if (name == "dict") return readDict(node, depth);
        if (name == "array") return readArray(node, depth);
        // Dates and data blobs have no kind of their own; their text is kept as a string.
        if (name == "string" || name == "date" || name == "data") return Value::string(textOf(node));
        if (name == "integer") return Value::integer(textOf(node));
        if (name == "real") return Value::real(textOf(node));
        if (name == "true") return Value::boolean(true);
        if (name == "false") return Value::boolean(false);
        return fail("<", name, "> is not a property-list element");
    }

    std::optional<Value> readDict(pugi::xml_node dict, int depth) {
        ValueMap entries;
        for (pugi::xml_node key = firstElement(dict); key; key = nextElement(key)) {
            if (std::strcmp(key.name(), "key") != 0) return fail("<", key.name(), "> in a <dict> has no <key>");
            std::string keyText = textOf(key);
            const pugi::xml_node value = nextElement(key);
            if (!value) return fail("the key '", keyText, "' has no value");
            std::optional<Value> item = readValue(value, depth + 1);
            if (!item) return std::nullopt;
            // Files written here come in key order, so the hint at the end makes most inserts constant time.
            if (!entries.empty() && entries.rbegin()->first < keyText) {
                entries.emplace_hint(entries.end(), std::move(keyText), std::move(*item));
            } else {
                entries.insert_or_assign(std::move(keyText), std::move(*item));
            }
            key = value;
        }
        return Value::dict(std::move(entries));
    }

    std::optional<Value> readArray(pugi::xml_node array, int depth) {
        ValueVector items;
        for (pugi::xml_node node = firstElement(array); node; node = nextElement(node)) {
            std::optional<Value> item = readValue(node, depth + 1);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value::array(std::move(items));
    }
};

// Keeps the whitespace-only text of an element that has nothing else (a blank-only string) and does not trim; line ends are normalised as XML
// requires, which is why the writer sends "\r" as a character reference.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_ws_pcdata_single;

std::optional<Value> parseFrom(const std::string& xml, const std::string& source) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), kParseFlags, pugi::encoding_utf8);
    if (!parsed) {
        log("PropertyList: %s is not XML (%s at offset %td)", source.c_str(), parsed.description(), parsed.offset);
        return std::nullopt;
    }
    Reader reader;
    std::optional<Value> root = reader.readRoot(doc);
    if (!root) log("PropertyList: %s is not a property list: %s", source.c_str(), reader.error.c_str());
    return root;
}

// ---- Writing ----

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// XML 1.0 has no way to write U+FFFE and U+FFFF.
bool isNonCharacter(std::string_view sequence) { return sequence == "\xEF\xBF\xBE" || sequence == "\xEF\xBF\xBF"; }

// Appends text as XML character data: markup characters escaped, "\r" as a reference, characters XML
// forbids dropped and malformed UTF-8 replaced by U+FFFD, so that any reader accepts the file.
bool needsCare(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte >= 0x80 || c == '&' || c == '<' || c == '>';
}

void appendEscaped(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        // Plain runs are copied whole.
        size_t plain = i;
        while (plain < text.size() && !needsCare(text[plain])) ++plain;
        out.append(text.substr(i, plain - i));
        i = plain;
        if (i == text.size()) break;
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                case '\r': out += "&#13;"; break;
                case '\t':
                case '\n': out += c; break;
                default:
                    if (static_cast<unsigned char>(c) >= 0x20) out += c;
            }
            ++i;
            continue;
        }
        const Utf8Char character = decodeUtf8At(text, i);
        if (character.length == 0) {
            out += kReplacement;
            i += character.malformedLength;
            continue;
        }
        const std::string_view sequence = text.substr(i, character.length);
        if (!isNonCharacter(sequence)) out += sequence;
        i += character.length;
    }
}

bool isAllDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool isPlainInteger(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return isAllDigits(text);
}

// [+-] digits [. digits] [e [+-] digits], with digits on at least one side of the point.
bool isPlainReal(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    const size_t exponent = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, exponent);
    if (exponent != std::string_view::npos && !isPlainInteger(text.substr(exponent + 1))) return false;
    const size_t point = mantissa.find('.');
    if (point == std::string_view::npos) return isAllDigits(mantissa);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = mantissa.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    return (whole.empty() || isAllDigits(whole)) && (fraction.empty() || isAllDigits(fraction));
}

std::string shortestReal(double number) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// Numbers are written as read when the text is a plain number, else in a form every reader accepts.
std::string integerText(const Value& value) {
    return isPlainInteger(value.asString()) ? value.asString() : std::to_string(value.asInt64());
}

std::string realText(const Value& value) {
    return isPlainReal(value.asString()) ? value.asString() : shortestReal(value.asDouble());
}

void appendIndent(std::string& out, int depth) { out.append(static_cast<size_t>(depth), '\t'); }

void appendElement(std::string& out, int depth, const char* tag, std::string_view text) {
    appendIndent(out, depth);
    out += '<';
    out += tag;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += tag;
    out += ">\n";
}

void appendValue(std::string& out, const Value& value, int depth);

constexpr const char* kDocumentEnd = "</plist>\n";

std::string documentStart() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n";
}

void appendDict(std::string& out, const ValueMap& entries, int depth) {
    appendIndent(out, depth);
    if (entries.empty()) {
        out += "<dict/>\n";
        return;
    }
    out += "<dict>\n";
    for (const auto& [key, item] : entries) {
        // A property list has no empty value: such an entry is left out.
        if (item.isNone()) continue;
        appendElement(out, depth + 1, "key", key);
        appendValue(out, item, depth + 1);
    }
    appendIndent(out, depth);
    out += "</dict>\n";
}

void appendArray(std::string& out, const ValueVector& items, int depth) {
    appendIndent(out, depth);
    if (items.empty()) {
        out += "<array/>\n";
        return;
    }
    out += "<array>\n";
    for (const Value& item : items) {
        if (!item.isNone()) appendValue(out, item, depth + 1);
    }
    appendIndent(out, depth);
    out += "</array>\n";
}

void appendValue(std::string& out, const Value& value, int depth) {
    switch (value.kind()) {
        case Value::Kind::None: break;
        case Value::Kind::String: appendElement(out, depth, "string", value.asString()); break;
        case Value::Kind::Integer: appendElement(out, depth, "integer", integerText(value)); break;
        case Value::Kind::Real: appendElement(out, depth, "real", realText(value)); break;
        case Value::Kind::Boolean:
            appendIndent(out, depth);
            out += value.asBool() ? "<true/>\n" : "<false/>\n";
            break;
        case Value::Kind::Array: appendArray(out, value.asArray(), depth); break;
        case Value::Kind::Dict: appendDict(out, value.asDict(), depth); break;
    }
}

}  // namespace

std::optional<Value> PropertyList::read(const std::string& path) {
    std::string xml;
    // A missing or unreadable file is logged by FileUtils.
    if (!FileUtils::instance().getStringFromFile(path, xml)) return std::nullopt;
    return parseFrom(xml, "'" + path + "'");
}

std::optional<Value> PropertyList::parse(const std::string& xml) { return parseFrom(xml, "the text"); }

bool PropertyList::write(const Value& root, const std::string& path) {
    if (!root.isDict()) {
        log("PropertyList: not writing '%s': the root is not a dict", path.c_str());
        return false;
    }
    return write(root.asDict(), path);
}

bool PropertyList::write(const ValueMap& root, const std::string& path) {
    std::string out = documentStart();
    appendDict(out, root, 0);
    out += kDocumentEnd;
    return FileUtils::instance().writeStringToFile(out, path);
}

std::string PropertyList::toXml(const Value& root) {
    std::string out = documentStart();
    appendValue(out, root, 0);
    out += kDocumentEnd;
    return out;
}

}  // namespace gx
