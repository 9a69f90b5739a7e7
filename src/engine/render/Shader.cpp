/*
 * Builds GL programs from shader text and shares them through one process-wide cache. Find makes a
 * key, looks there first, and on a miss reads both stages, adds the flag defines and hands the
 * text to FromSource, which compiles, links and wraps the program. Only a successful build is
 * cached, so a failed one is read and tried again at the next call. All of it, the destructor
 * included, calls GL and needs a current context.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <GLES3/gl3.h>
#include <map>

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<Shader>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<Shader>, std::less<>> cache;
    return cache;
}

std::string InfoLog(GLuint object, bool program)
{
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports counts the closing null; the floor of 1 leaves room for it when there
    // is no log.
    std::string text(size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text;
}

GLuint Compile(GLenum stage, std::string_view source, std::string_view file)
{
    const GLuint s = glCreateShader(stage);
    // A string_view need not end in a null, so its length goes to GL with the pointer.
    const char* text = source.data();
    const GLint length = GLint(source.size());
    glShaderSource(s, 1, &text, &length);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log::Error("shader {} does not compile: {}", file, InfoLog(s, false));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Attribute names in VertexSlot order, the same for every program (VertexArray.h).
constexpr const char* AttributeNames[] = {"a_position", "a_normal", "a_color", "a_uv0", "a_uv1"};

} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name, std::string_view vertexName, std::string_view flags)
{
    // The flags enter the key as written: "lit" with "A B" gives "lit#A B", while "B A" would be
    // built and cached as another program.
    const std::string key = flags.empty() ? std::string(name) : fmt::format("{}#{}", name, flags);
    if (auto it = Cache().find(key); it != Cache().end())
        return it->second;
    const std::string vertFile = fmt::format("shaders/{}.vert", vertexName.empty() ? name : vertexName);
    const std::string fragFile = fmt::format("shaders/{}.frag", name);
    auto vert = Resources::ReadText(vertFile);
    auto frag = Resources::ReadText(fragFile);
    if (!vert || !frag) {
        log::Error("shader {}: {} not found", name, vert ? fragFile : vertFile);
        return nullptr;
    }
    std::string defines;
    for (size_t at = 0; at < flags.size();) {
        // A last flag has no space after it, so its end is the text's end. For "A  B" the ends are
        // 1, 2 and 4: A is defined, the empty stretch between the spaces is skipped, then B is
        // defined.
        const size_t end = std::min(flags.find(' ', at), flags.size());
        if (end > at)
            defines += fmt::format("#define {} 1\n", flags.substr(at, end - at));
        at = end + 1;
    }
    // GLSL ES wants the version directive first, so the defines go in after the first newline.
    for (std::string* source : {&*vert, &*frag})
        source->insert(source->find('\n') + 1, defines);
    auto shader = FromSource(key, *vert, *frag);
    if (shader)
        Cache().emplace(key, shader);
    return shader;
}

std::shared_ptr<Shader> Shader::FromSource(std::string_view name, std::string_view vertex, std::string_view fragment)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, fmt::format("{}.vert", name));
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, fmt::format("{}.frag", name));
    // Both stages are compiled before this test, so one call logs the errors of both;
    // glDeleteShader ignores a zero handle.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Locations bound here take effect only at the link that follows; a_uv0, for one, gets 3.
    for (GLuint i = 0; i < std::size(AttributeNames); ++i)
        glBindAttribLocation(program, i, AttributeNames[i]);
    glLinkProgram(program);
    // Attached shaders are only marked here, and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log::Error("shader {} does not link: {}", name, InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, which rules out make_shared.
    auto shader = std::shared_ptr<Shader>(new Shader());
    shader->name_ = std::string(name);
    shader->program_ = program;
    return shader;
}

// Drops the cache's own references; a program still held elsewhere lives until its last holder
// lets go.
void Shader::ClearCache()
{
    Cache().clear();
}

Shader::~Shader()
{
    if (program_)
        glDeleteProgram(program_);
}

int Shader::Uniform(std::string_view uniformName) const
{
    // A location of -1 is remembered too, so an absent uniform is asked of GL just once.
    auto it = uniforms_.find(std::string(uniformName));
    if (it == uniforms_.end())
        it = uniforms_
                 .emplace(std::string(uniformName), glGetUniformLocation(program_, std::string(uniformName).c_str()))
                 .first;
    return it->second;
}

} // namespace engine
