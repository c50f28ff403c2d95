/*
 * Walks a model's element tree and has each element add its faces to one MeshBuilder. Read first
 * learns all definitions, then Build places the copies of an element, BuildCopy picks a definition
 * or a built-in shape for each, and both lead back to Build for nested elements. The builder's pen
 * is the state they share: each copy changes it, and Build puts it back afterwards.
 */
#include "engine/render/shapes/ModelReader.h"

#include "engine/core/strings/TextForm.h"
#include "engine/render/shapes/ShapeElement.h"
#include "engine/render/shapes/Shapes.h"

namespace {

using BuildShape = void (*)(const ShapeElement&, MeshBuilder&);

// Limits how many definitions may be in use inside one another; plain groups do not count.
constexpr int DeepestNesting = 16;

void Group(const ShapeElement& element, MeshBuilder& builder) {
    element.BuildChildren(builder);
}

BuildShape FindShape(const std::string& name) {
    static const std::map<std::string, BuildShape> shapes = {
        {"Model", Group},         {"Group", Group},         {"Box", Shapes::Box},
        {"Prism", Shapes::Prism}, {"Sheet", Shapes::Sheet}, {"Lathe", Shapes::Lathe},
        {"Ball", Shapes::Ball},   {"Tube", Shapes::Tube},   {"Hull", Shapes::Hull},
    };
    const auto shape = shapes.find(name);
    return shape != shapes.end() ? shape->second : nullptr;
}

void TakeOverPen(const ShapeElement& element, MeshBuilder::Pen& pen) {
    // Multiplied on the right, so the element's own placement applies first and its parent's after
    // it. The attributes below replace the inherited value only where they are given.
    pen.Transform *= Compose(element.Vector("at", Vec3(0)), FromEuler(element.Vector("turn", Vec3(0))),
                             element.Vector("scale", Vec3(1)));
    pen.Mesh = element.Text("mesh", pen.Mesh);
    pen.Color = element.Color("color", pen.Color);
    pen.Glow = element.Number("glow", pen.Glow);
    pen.Shine = element.Number("shine", pen.Shine);
    pen.Speckle = element.Number("speckle", pen.Speckle);
    pen.Shade = element.Vector("shade", pen.Shade);
    pen.Detail = element.Flag("detail", pen.Detail);
    pen.TwoSided = element.Flag("twoSided", pen.TwoSided);
    pen.Bare = element.Flag("bare", pen.Bare);
}

std::vector<Vec3> MirrorImages(const ShapeElement& element) {
    std::vector<Vec3> images = {Vec3(1)};
    const std::string mirror = element.Text("mirror", "");
    if (mirror.empty()) {
        return images;
    }
    if (mirror.size() != 1 || mirror[0] < 'x' || mirror[0] > 'z') {
        element.Fail("mirror: expected x, y or z");
    }
    // For "x" the images are (1, 1, 1) and (-1, 1, 1), so the unmirrored shape is kept.
    images.emplace_back(1)[mirror[0] - 'x'] = -1;
    return images;
}

} // namespace

std::map<std::string, MeshData> ModelReader::Read(const XmlElement& model) {
    ModelReader reader;
    MeshBuilder builder;
    // Has to come before Build, so that a definition can be used above the place where it stands.
    reader.Learn(model);
    reader.Build(ShapeElement(model, {}, reader), builder);
    return std::move(builder.Meshes);
}

void ModelReader::Learn(const XmlElement& file) {
    for (const XmlElement& child : file.Children) {
        if (child.Tag == "Define") {
            // Points into the model or into `imports`, whose map nodes stay put as more files are
            // added. A later definition of the same name wins.
            definitions[child.Get("name")] = &child;
        } else if (child.Tag == "Import" && !imports.contains(child.Get("file"))) {
            const std::string name = child.Get("file");
            // The file is entered in `imports` before its own imports are followed, so files that
            // import each other do not recurse forever.
            Learn(imports[name] = XmlElement::Load("models/" + name + ".xml"));
        }
    }
}

void ModelReader::Build(const ShapeElement& element, MeshBuilder& builder) {
    if (element.Name() == "Define" || element.Name() == "Import") {
        return;
    }
    const int count = element.Count("repeat", 1);
    const Vec3 step = element.Vector("step", Vec3(0));
    const Vec3 spin = element.Vector("spin", Vec3(0));
    const MeshBuilder::Pen pen = builder.Current;
    for (const Vec3& image : MirrorImages(element)) {
        for (int index = 0; index < count; ++index) {
            const auto steps = static_cast<float>(index);
            const Mat4 place = Compose(step * steps, FromEuler(spin * steps), Vec3(1));
            // The repeat's place applies before the mirroring, and the element's own "at" before
            // both. With step (2, 0, 0) and mirror "x", the copies go to x = 0, 2, 4 and to 0, -2,
            // -4.
            builder.Current.Transform *= Compose(Vec3(0), FromYaw(0), image) * place;
            if (element.Has("repeat")) {
                // Taken from the pen as it was before mirroring, so a copy and its mirror image
                // get the same chance.
                const float chance = MeshBuilder::Noise(Vec3(pen.Transform[3]) + steps);
                BuildCopy(element.With("i", steps).With("chance", chance), builder);
            } else {
                BuildCopy(element, builder);
            }
            builder.Current = pen;
        }
    }
}

void ModelReader::BuildCopy(const ShapeElement& element, MeshBuilder& builder) {
    TakeOverPen(element, builder.Current);
    // Definitions are looked up first, so one named like a built-in shape replaces it.
    if (const auto definition = definitions.find(element.Name()); definition != definitions.end()) {
        BuildDefined(*definition->second, element, builder);
    } else if (const BuildShape build = FindShape(element.Name())) {
        build(element, builder);
    } else {
        element.Fail("there is no shape " + element.Name());
    }
    // Has to come last, as shapes read their attributes while they build.
    element.CheckAllRead();
}

void ModelReader::BuildDefined(const XmlElement& definition, const ShapeElement& use, MeshBuilder& builder) {
    if (++depth > DeepestNesting) {
        use.Fail(use.Name() + " contains itself");
    }
    Formula::Variables parameters;
    for (const XmlAttribute& parameter : definition.Attributes) {
        // The definition's attributes are its parameters and their defaults. The use's values are
        // worked out with the use's variables; inside the definition only the parameters are
        // known, so an outer "i" has to be handed over as one.
        parameters[parameter.Name] = use.Text(parameter.Name, parameter.Value);
    }
    ShapeElement(definition, parameters, *this).BuildChildren(builder);
    --depth;
}
