/*
 * Makes and deletes graphics objects of several kinds through one table of calls, and ties each to
 * the context it was made in. Contexts are numbered upwards, so an object left from an earlier one
 * no longer matches, and its old name is neither used nor deleted.
 */
#include "engine/render/gpu/GpuObject.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace {

struct Calls {
    void (*Make)(GLsizei, GLuint*);
    void (*Delete)(GLsizei, const GLuint*);
};

const Calls& CallsFor(GpuObject::Kind kind) {
    // Indexed by `Kind`, so the rows must keep its order. The calls for programs handle one name
    // and ignore the count.
    static const Calls calls[] = {
        {glGenBuffers, glDeleteBuffers},
        {glGenVertexArrays, glDeleteVertexArrays},
        {glGenTextures, glDeleteTextures},
        {glGenFramebuffers, glDeleteFramebuffers},
        {glGenRenderbuffers, glDeleteRenderbuffers},
        {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
         [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    };
    return calls[static_cast<std::size_t>(kind)];
}

int contextsBegun = 0;
int currentContext = 0;

} // namespace

void GpuObject::BeginContext() {
    currentContext = ++contextsBegun;
}

void GpuObject::EndContext() {
    currentContext = 0;
}

bool GpuObject::HasContext() {
    return currentContext != 0;
}

// An object not yet made carries 0, as does the lack of a context, so comparing the numbers alone
// would not do.
bool GpuObject::Exists() const {
    return HasContext() && context == currentContext;
}

unsigned GpuObject::Name() {
    if (!Exists()) {
        CallsFor(kind).Make(1, &name);
        context = currentContext;
    }
    return name;
}

void GpuObject::Release() {
    if (Exists()) {
        CallsFor(kind).Delete(1, &name);
    }
    context = 0;
}
