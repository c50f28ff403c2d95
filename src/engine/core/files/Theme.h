#pragma once

#include "engine/core/maths/Color.h"
#include "engine/core/strings/Xml.h"

/// The named colours and styles of content/theme.xml.
class Theme {
public:
    static std::optional<Color> FindColor(std::string_view name);

    /// Throws FormatError if the theme has no such colour.
    static Color GetColor(std::string_view name);

    /// The attributes that a style stands for on elements of that tag, those of its base first; null if unknown.
    static const std::vector<XmlAttribute>* FindStyle(std::string_view tag, std::string_view name);
};
