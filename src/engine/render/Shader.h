#pragma once
// A GPU program built from a pair of GLSL ES 3.00 files under resources/shaders/ ("lit" reads lit.vert and
// lit.frag). Programs are cached by name; uniform locations are looked up once and remembered.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Shader {
public:
    // The cached program, built on first use; null (and the compiler's message logged with the file name) when the
    // files are missing or do not compile.
    // `vertexName` shares one vertex stage between programs ("ui_grey" draws with ui.vert). `flags` (names apart
    // by spaces) build a variant of the program, with a `#define` of each after the version line of both stages.
    static std::shared_ptr<Shader> Find(std::string_view name, std::string_view vertexName = {},
                                        std::string_view flags = {});
    // Builds from sources in memory; `name` is only used in messages.
    static std::shared_ptr<Shader> FromSource(std::string_view name, std::string_view vertex,
                                              std::string_view fragment);
    static void ClearCache();
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name_; }
    unsigned Handle() const { return program_; }
    // -1 when the program has no such uniform (or the compiler removed it as unused).
    int Uniform(std::string_view uniformName) const;

private:
    Shader() = default;

    std::string name_;
    unsigned program_ = 0;
    mutable std::unordered_map<std::string, int> uniforms_;
};

} // namespace engine
