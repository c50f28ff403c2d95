/*
 * Keeps a mask of touched layers for each layer index, read from contacts.xml on first use and
 * extended by Allow. Link writes both directions, so a pair needs naming in only one of its two
 * rows.
 */
#include "engine/physics/ContactMatrix.h"

#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Xml.h"

#include <map>

namespace {

using Rows = std::map<int, LayerMask>;

void Link(Rows& rows, Layer first, Layer second) {
    rows[first.Index()] = rows[first.Index()] | second;
    rows[second.Index()] = rows[second.Index()] | first;
}

Rows Load() {
    Rows rows;
    for (const XmlElement& row : XmlElement::Load("contacts.xml").Children) {
        row.AllowOnly({"name", "touches"});
        for (const std::string& other : Words(row.Get("touches"))) {
            Link(rows, row.Get<Layer>("name"), Layer(other));
        }
    }
    return rows;
}

Rows& Matrix() {
    static Rows rows = Load();
    return rows;
}

} // namespace

LayerMask ContactMatrix::Touching(Layer layer) {
    // Indexing adds a default mask for a layer that has no row yet.
    return Matrix()[layer.Index()];
}

void ContactMatrix::Allow(Layer first, Layer second) {
    Link(Matrix(), first, second);
}
