#pragma once
// The GL state behind the frame's draws, kept here so that it is only changed when it differs: the program with
// its per-camera values, a material's values and fixed state, and the model matrix. Used by the renderer's passes.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"

#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>

namespace engine {

class Shader;
class Texture;
struct Lighting;

// What every draw of one camera shares.
struct FrameUniforms {
    glm::mat4 viewProj{1};
    glm::mat4 inverseViewProj{1};
    glm::vec3 cameraPos{0};
    glm::vec3 cameraRight{1, 0, 0};
    glm::vec3 cameraUp{0, 1, 0};
    glm::vec3 lightDir{0, -1, 0};
    glm::vec3 lightColor{0};
    glm::mat4 shadowMatrix{1};
    unsigned shadowTexture = 0;
    float shadowStrength = 0;
    const Lighting* lighting = nullptr;
};

class DrawState {
public:
    static void Init();
    static void Shutdown();

    // Starts a camera's draws: programs pick up these values on first use.
    static void Begin(const FrameUniforms& frame);
    static const FrameUniforms& Frame() { return frame_; }
    // Binds the material's program, values (then the overrides on top) and fixed state.
    static void UseMaterial(const Material& material, const MaterialProperties* overrides, bool receiveShadows);
    // Binds a bare program with the camera's values (shadow, sky and interface passes).
    static const Shader& UseShader(const Shader& shader);
    static void SetModel(const glm::mat4& model);
    static void SetBlend(BlendMode mode);
    static void SetCull(bool cullBack);
    // For a model matrix that mirrors: its outward faces wind the other way on screen.
    static void SetMirrored(bool mirrored);
    static void SetDepth(bool test, bool write);
    // Issues one indexed draw of a submesh and counts it.
    static void Draw(const Mesh& mesh, SubMesh part, RenderStats& stats);
    // Forgets what is bound (after others touched GL directly).
    static void Invalidate();

    static const std::shared_ptr<Texture>& White() { return white_; }
    // Sets a property set's uniforms on the bound program, handing out texture units from `unit` on.
    static void ApplyValues(const Shader& shader, const MaterialProperties& values, int& unit);

private:
    static void ApplyFrame(const Shader& shader);
    // The material's program, or for a lit one, the lit program built with only the work this draw needs: no
    // texture reads when its textures are all the defaults (most of the world is painted by its vertices alone), no
    // highlight or reflection when it has no gloss, no shadow lookups when it receives none, and no fog unless the
    // scene has it. A software rasteriser runs both sides of a branch, so only what is left out is saved.
    static const Shader& ShaderFor(const Material& material, const MaterialProperties* overrides, bool receiveShadows);

    static inline FrameUniforms frame_;
    static inline unsigned frameStamp_ = 0;
    static inline const Shader* shader_ = nullptr;
    static inline int blend_ = -1, cull_ = -1, depthTest_ = -1, depthWrite_ = -1, mirrored_ = -1;
    static inline std::shared_ptr<Texture> white_, clear_;
    static inline std::unordered_map<unsigned, std::shared_ptr<Shader>> litVariants_; // by LitFeature bits
    static inline MaterialProperties defaults_;
};

} // namespace engine
