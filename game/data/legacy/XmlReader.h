#pragma once
// A small XML reader for the older record files: elements with attributes, text and comments
// skipped. Malformed text throws KoExtension::ParseError; nothing is read past the end and
// nesting is capped, so hostile files cannot exhaust the stack.
#include <string>
#include <string_view>
#include <vector>

#include "framework/ObjectExtension.h"

namespace Config {

struct XmlElement {
    std::string tag;
    KoExtension::TextMap attributes; // in document order, entities decoded
    std::vector<XmlElement> children;
};

class XmlReader {
public:
    static constexpr int kMaxDepth = 64;
    // The root element.
    static XmlElement Parse(std::string_view text);
};

} // namespace Config
