#pragma once

class MeshBuilder;
class ShapeElement;

/// The shapes that model files are made of; docs/world.md lists their attributes.
namespace Shapes {

void Box(const ShapeElement& element, MeshBuilder& builder);
void Prism(const ShapeElement& element, MeshBuilder& builder);
void Sheet(const ShapeElement& element, MeshBuilder& builder);
void Lathe(const ShapeElement& element, MeshBuilder& builder);
void Ball(const ShapeElement& element, MeshBuilder& builder);
void Tube(const ShapeElement& element, MeshBuilder& builder);
void Hull(const ShapeElement& element, MeshBuilder& builder);

} // namespace Shapes
