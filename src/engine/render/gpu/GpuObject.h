#pragma once

/// Owns one object of the graphics context. It is made on first use, and again if the context was replaced.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, FrameBuffer, RenderBuffer, Program };

    /// Objects of an earlier context are forgotten, never deleted.
    static void BeginContext();
    static void EndContext();
    static bool HasContext();

    explicit GpuObject(Kind kind) : kind(kind) {}
    ~GpuObject() { Release(); }
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;

    /// Whether it exists in this context. If not, it has to be filled after `Name` has made it.
    bool Exists() const;
    unsigned Name();
    void Release();

private:
    Kind kind;
    unsigned name = 0;
    int context = 0;
};
