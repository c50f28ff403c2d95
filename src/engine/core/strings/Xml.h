#pragma once

#include "engine/core/Errors.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

template <class T>
struct TextForm;

struct XmlAttribute {
    std::string Name;
    std::string Value;
};

/// One element of a content file, with everything below it. Every failure is a ContentError that names its line.
struct XmlElement {
    /// Reads a file of the content folder and gives its root.
    static XmlElement Load(std::string_view contentName);
    static XmlElement Parse(std::string_view text, std::string_view fileName);

    /// Null if there is no such attribute.
    const std::string* Find(std::string_view attribute) const;

    /// The attribute as any type that has a TextForm.
    template <class T = std::string>
    T Get(std::string_view attribute) const {
        const std::string& text = Required(attribute);
        try {
            return TextForm<T>::Read(text);
        } catch (const FormatError& error) {
            Fail(std::string(attribute) + ": " + error.what());
        }
    }

    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        return Find(attribute) != nullptr ? Get<T>(attribute) : fallback;
    }

    /// Fails on any other attribute, so that a misspelt one is not ignored.
    void AllowOnly(std::initializer_list<std::string_view> attributes) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    std::string Tag;
    std::vector<XmlAttribute> Attributes;
    std::vector<XmlElement> Children;
    std::string Text;
    /// "file:line".
    std::string Where;

private:
    const std::string& Required(std::string_view attribute) const;
};
