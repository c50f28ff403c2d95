#pragma once

#include "engine/core/strings/Xml.h"
#include "engine/render/MeshData.h"

#include <map>

class MeshBuilder;
class ShapeElement;

/// Turns a model file into meshes. docs/world.md describes the language.
class ModelReader {
public:
    /// The model's meshes by name; the main one's is empty. Throws ContentError.
    static std::map<std::string, MeshData> Read(const XmlElement& model);

    /// Adds an element's shape, with all of its repeats and mirror images.
    void Build(const ShapeElement& element, MeshBuilder& builder);

private:
    void Learn(const XmlElement& file);
    void BuildCopy(const ShapeElement& element, MeshBuilder& builder);
    void BuildDefined(const XmlElement& definition, const ShapeElement& use, MeshBuilder& builder);

    std::map<std::string, XmlElement> imports;
    std::map<std::string, const XmlElement*> definitions;
    int depth = 0;
};
