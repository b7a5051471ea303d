/*
 * Links each program when it is first asked for and keeps it until the destructor, which needs the
 * same GL context current. Built-in programs share a vertex shader and a fragment prelude and
 * differ in the body of `main`. Custom ones are kept by their pair of paths, and one that fails
 * gives way to the built-in program, while a failing built-in one throws. All are linked with the
 * same attribute locations, so a change of program leaves the vertex layout valid.
 */
#include "engine/draw/Programs.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/Files.h"

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
in vec4 aPosition;
in vec4 aColor;
in vec2 aTexCoord;
out vec4 vColor;
out vec2 vTexCoord;
void main() {
    gl_Position = aPosition;
    vColor = aColor;
    vTexCoord = aTexCoord;
})";

// In `coverage`, `change` tells how far the reach grows from one pixel to the next. If that is
// 0.1, a reach of 0.95 is about half covered, and 0.9 or less about fully. The small terms prevent
// a division by zero in the middle and where nothing changes.
constexpr const char* kFragmentPrelude = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
uniform float uThreshold;
in vec4 vColor;
in vec2 vTexCoord;
out vec4 color;
// Of a shape: it fades over the last pixel before the length 1.
float coverage() {
    float reach = length(vTexCoord);
    vec2 outward = vTexCoord / max(reach, 1e-4);
    vec2 change = vec2(dot(outward, dFdx(vTexCoord)), dot(outward, dFdy(vTexCoord)));
    return clamp((1.0 - reach) / (length(change) + 1e-4), 0.0, 1.0);
}
)";

const char* fragmentBody(Program program) {
    switch (program) {
        case Program::Plain:
            return "color = vColor;";
        case Program::Shape:
            return "color = vColor * coverage();";
        case Program::ShapeClaim:
            // A discarded fragment leaves the stencil alone as well, so only pixels covered beyond
            // the threshold are claimed.
            return R"(float covered = coverage();
                      if (covered <= uThreshold) discard;
                      color = vColor * covered;)";
        case Program::ShapeMask:
            // From a threshold of 1 on, alpha is not looked at and the outline alone decides;
            // otherwise even opaque vertices would count as faint. The edge is hard, as a stencil
            // cannot hold part of a pixel.
            return R"(bool faint = uThreshold < 1.0 && vColor.a <= uThreshold;
                      if (faint || length(vTexCoord) > 1.0) discard;
                      color = vColor;)";
        case Program::Picture:
            return "color = texture(uPicture, vTexCoord) * vColor;";
        case Program::GreyPicture:
            // The weights add up to 1, so white stays white, and alpha is untouched.
            return R"(color = texture(uPicture, vTexCoord) * vColor;
                      color.rgb = vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722)));)";
        case Program::PictureMask:
            return R"(color = texture(uPicture, vTexCoord) * vColor;
                      if (color.a <= uThreshold) discard;)";
        case Program::Copy:
            return "color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);";
    }
    return "";
}

void attach(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
}

// 0 when it fails.
GLuint link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, vertexSource);
    attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations that are bound after linking have no effect until the next link, so these calls
    // must come first.
    glBindAttribLocation(program, kPositionAttribute, "aPosition");
    glBindAttribLocation(program, kColorAttribute, "aColor");
    glBindAttribLocation(program, kTexCoordAttribute, "aTexCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A shader that did not compile makes the link fail too, so this one question covers both.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    glDeleteProgram(program);
    return 0;
}

}  // namespace

Programs::~Programs() {
    for (const auto& [kind, program] : builtIn_) glDeleteProgram(program);
    for (const auto& [paths, program] : fromPack_) glDeleteProgram(program);
}

void Programs::use(Program program, const Shader* custom, float alphaThreshold) {
    GLuint name = custom ? fromPack(*custom) : 0;
    if (!name) name = builtIn(program);
    glUseProgram(name);
    if (program == Program::ShapeClaim || program == Program::ShapeMask ||
        program == Program::PictureMask) {
        // A custom shader may be current here. If it has no `uThreshold`, the location is -1,
        // which glUniform1f ignores.
        glUniform1f(glGetUniformLocation(name, "uThreshold"), alphaThreshold);
    }
}

unsigned Programs::builtIn(Program program) {
    // A new entry starts at 0. It stays so when linking throws, so the next use tries again.
    GLuint& name = builtIn_[program];
    if (name) return name;
    name = link(kVertexShader,
                fmt::format("{}void main() {{ {} }}", kFragmentPrelude, fragmentBody(program)));
    if (!name) throw std::runtime_error("The graphics driver cannot compile the app's shaders.");
    return name;
}

unsigned Programs::fromPack(const Shader& shader) {
    // A failure is kept as 0, so the files are read, and a problem reported, once for each pair of
    // paths.
    const auto [entry, isNew] = fromPack_.try_emplace({shader.vertexPath, shader.fragmentPath});
    if (!isNew) return entry->second;

    GLuint name = link(files::read(shader.vertexPath), files::read(shader.fragmentPath));
    // A shader can link and still take no position from the vertices, which would leave nothing
    // sensible to draw.
    if (name && glGetAttribLocation(name, "aPosition") < 0) {
        glDeleteProgram(std::exchange(name, 0));
    }
    if (!name) files::reportMissing(shader.fragmentPath, "not a shader that sprites can use");
    return entry->second = name;
}
