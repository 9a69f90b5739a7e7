#include "engine/render/Paintable.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Texels this far outside a triangle's uv edge still take its paint, so that seams between charts show no gap.
constexpr float SeamTexels = 1.0f;

glm::vec4 Sample(const Image& img, glm::vec2 uv)
{
    // Bilinear, clamped: brushes are small pictures stretched over many texels.
    const float x = glm::clamp(uv.x * img.width - 0.5f, 0.0f, float(img.width - 1));
    const float y = glm::clamp(uv.y * img.height - 0.5f, 0.0f, float(img.height - 1));
    const int x0 = int(x), y0 = int(y);
    const int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
    const float fx = x - float(x0), fy = y - float(y0);
    auto at = [&](int px, int py) { return glm::vec4(img.At(px, py)) / 255.0f; };
    return glm::mix(glm::mix(at(x0, y0), at(x1, y0), fx), glm::mix(at(x0, y1), at(x1, y1), fx), fy);
}

// Source-over blending of straight-alpha colours.
void Blend(uint8_t* dst, glm::vec4 src)
{
    const glm::vec4 d = glm::vec4(dst[0], dst[1], dst[2], dst[3]) / 255.0f;
    const float a = src.a + d.a * (1 - src.a);
    glm::vec3 rgb = a > 0 ? (glm::vec3(src) * src.a + glm::vec3(d) * d.a * (1 - src.a)) / a : glm::vec3(0);
    const glm::vec4 out = glm::clamp(glm::vec4(rgb, a), 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int k = 0; k < 4; ++k)
        dst[k] = uint8_t(out[k]);
}

// What a property that held nothing gets back when its paint is cleared: clear, not the default white.
const std::shared_ptr<Texture>& ClearTexture()
{
    static std::shared_ptr<Texture> clear = Texture::Solid({0, 0, 0, 0});
    return clear;
}

} // namespace

namespace {

// Frames without paint after which a texture's pixels are let go from memory (a car's marks are laid down within
// a few frames of each other, then stay for minutes).
constexpr uint64_t IdleFrames = 120;

} // namespace

const Image& PaintTexture::Pixels() const
{
    Restore();
    return previewing_ ? preview_ : pixels_;
}

void PaintTexture::Restore() const
{
    if (!onGpuOnly_)
        return;
    onGpuOnly_ = false;
    pixels_ = texture_->Read();
}

PaintTexture& Paintable::AddPaintTexture(int slot, std::string property, glm::ivec2 size, std::string group)
{
    auto t = std::make_unique<PaintTexture>();
    t->slot_ = slot;
    t->property_ = std::move(property);
    t->group_ = std::move(group);
    if (MeshRenderer* r = Renderer()) {
        auto mat = r->MaterialInstance(size_t(slot));
        t->replaced_ = mat->GetTexture(t->property_);
    }
    if (size.x <= 0 || size.y <= 0)
        size = t->replaced_ ? t->replaced_->Size() : glm::ivec2(DefaultSize);
    t->size_ = size;
    textures_.push_back(std::move(t));
    return *textures_.back();
}

std::vector<PaintTexture*> Paintable::PaintTextures() const
{
    std::vector<PaintTexture*> out;
    for (auto& t : textures_)
        out.push_back(t.get());
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Group() < b->Group(); });
    return out;
}

PaintTexture* Paintable::Find(int slot, std::string_view property) const
{
    for (auto& t : textures_)
        if (t->slot_ == slot && t->property_ == property)
            return t.get();
    return nullptr;
}

MeshRenderer* Paintable::Renderer() const
{
    return object().Get<MeshRenderer>();
}

size_t Paintable::Bytes() const
{
    size_t n = 0;
    for (auto& t : textures_)
        n += t->Bytes();
    return n;
}

void Paintable::Allocate(PaintTexture& t)
{
    if (t.texture_)
        return;
    t.pixels_.width = t.size_.x;
    t.pixels_.height = t.size_.y;
    t.pixels_.rgba.assign(size_t(t.size_.x) * t.size_.y * 4, 0);
    t.texture_ = Texture::Create(t.size_.x, t.size_.y, TextureFormat::Rgba8, t.pixels_.rgba.data());
    if (MeshRenderer* r = Renderer())
        r->MaterialInstance(size_t(t.slot_))->SetTexture(t.property_, t.texture_);
}

void Paintable::Release(PaintTexture& t)
{
    t.texture_.reset();
    t.pixels_ = {};
    t.onGpuOnly_ = false;
    t.preview_ = {};
    t.previewing_ = false;
    t.dirty_ = {};
    if (MeshRenderer* r = Renderer())
        r->MaterialInstance(size_t(t.slot_))->SetTexture(t.property_, t.replaced_ ? t.replaced_ : ClearTexture());
}

void Paintable::Touch(PaintTexture& t, glm::ivec4 box)
{
    if (t.dirty_.z <= t.dirty_.x)
        t.dirty_ = box;
    else
        t.dirty_ = {std::min(t.dirty_.x, box.x), std::min(t.dirty_.y, box.y), std::max(t.dirty_.z, box.z),
                    std::max(t.dirty_.w, box.w)};
}

void Paintable::Upload(PaintTexture& t)
{
    const glm::ivec4 d = t.dirty_;
    if (!t.texture_ || d.z <= d.x || d.w <= d.y)
        return;
    const Image& img = t.Pixels();
    const int w = d.z - d.x, h = d.w - d.y;
    if (w == img.width) {
        t.texture_->Update(0, d.y, w, h, &img.rgba[size_t(d.y) * img.width * 4]);
    } else {
        std::vector<uint8_t> rows(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            std::copy_n(&img.rgba[(size_t(d.y + y) * img.width + d.x) * 4], size_t(w) * 4, &rows[size_t(y) * w * 4]);
        t.texture_->Update(d.x, d.y, w, h, rows.data());
    }
    t.dirty_ = {};
}

bool Paintable::Paint(PaintTexture& target, const PaintStroke& stroke, glm::vec3 point, glm::quat rotation,
                      bool preview)
{
    MeshRenderer* r = Renderer();
    const Mesh* mesh = r ? r->DrawnMesh() : nullptr;
    const Image* brush = stroke.texture ? stroke.texture->Readable() : nullptr;
    if (!mesh || mesh->uv0.size() != mesh->positions.size() || !brush || brush->Empty() || stroke.radius <= 0)
        return false;

    // Mesh space to the decal's frame: x, y across the picture in units of the radius, z along its forward axis.
    const float angle = glm::radians(stroke.angle);
    const glm::quat spin = glm::angleAxis(angle, glm::vec3(0, 0, 1));
    const glm::mat4 toDecal = glm::scale(glm::mat4(1), glm::vec3(1 / stroke.radius)) *
                              glm::mat4_cast(glm::inverse(rotation * spin)) * glm::translate(glm::mat4(1), -point) *
                              object().transform().LocalToWorld();

    const glm::mat3 normalToDecal = glm::mat3_cast(glm::inverse(rotation * spin)) *
                                    glm::mat3(glm::transpose(glm::inverse(object().transform().LocalToWorld())));
    const bool hasNormals = mesh->normals.size() == mesh->positions.size();

    Allocate(target);
    target.Restore();
    target.paintedFrame_ = Time::Frame();
    if (preview && !target.previewing_) {
        target.preview_ = target.pixels_;
        target.previewing_ = true;
    }
    if (preview)
        target.previewFrame_ = Time::Frame();
    Image& img = preview ? target.preview_ : target.pixels_;
    const glm::vec2 texels(img.width, img.height);
    bool painted = false;
    glm::ivec4 box{img.width, img.height, 0, 0};

    // Each vertex is carried into the decal's frame once, not once for every triangle that shares it.
    std::vector<glm::vec3> inDecal(mesh->positions.size());
    for (size_t v = 0; v < inDecal.size(); ++v)
        inDecal[v] = glm::vec3(toDecal * glm::vec4(mesh->positions[v], 1));

    for (size_t tri = 0; tri + 2 < mesh->indices.size(); tri += 3) {
        const uint32_t i[3] = {mesh->indices[tri], mesh->indices[tri + 1], mesh->indices[tri + 2]};
        const glm::vec3 p[3] = {inDecal[i[0]], inDecal[i[1]], inDecal[i[2]]};
        // Outside the decal's box on one side: skip. The depth reaches as far as the picture is wide.
        bool out = false;
        for (int axis = 0; axis < 3 && !out; ++axis)
            out = (p[0][axis] > 1 && p[1][axis] > 1 && p[2][axis] > 1) ||
                  (p[0][axis] < -1 && p[1][axis] < -1 && p[2][axis] < -1);
        if (out)
            continue;
        // Faces turned away from the decal take no paint (the far side of a panel, the inside of a door): their
        // vertex normals point along the decal's forward axis.
        if (hasNormals) {
            const glm::vec3 n = normalToDecal * (mesh->normals[i[0]] + mesh->normals[i[1]] + mesh->normals[i[2]]);
            if (n.z >= 0)
                continue;
        }

        const glm::vec2 t[3] = {mesh->uv0[i[0]] * texels, mesh->uv0[i[1]] * texels, mesh->uv0[i[2]] * texels};
        const float area = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
        if (std::abs(area) < 1e-8f)
            continue;
        // The decal's square, carried onto this triangle's texels (the map from the triangle seen along the decal to
        // its uv is affine), bounds the texels to visit: a long panel need not be walked for a small mark.
        const glm::vec2 e1(p[1] - p[0]), e2(p[2] - p[0]);
        const float seen = e1.x * e2.y - e1.y * e2.x;
        if (std::abs(seen) < 1e-7f)
            continue; // edge-on to the decal
        const glm::mat2 toUv = glm::mat2(t[1] - t[0], t[2] - t[0]) * glm::inverse(glm::mat2(e1, e2));
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            const glm::vec2 at = t[0] + toUv * (corner - glm::vec2(p[0]));
            lo = glm::min(lo, at);
            hi = glm::max(hi, at);
        }
        lo = glm::max(lo, glm::min(glm::min(t[0], t[1]), t[2]));
        hi = glm::min(hi, glm::max(glm::max(t[0], t[1]), t[2]));
        const int x0 = std::max(0, int(std::floor(lo.x - SeamTexels)));
        const int y0 = std::max(0, int(std::floor(lo.y - SeamTexels)));
        const int x1 = std::min(img.width - 1, int(std::ceil(hi.x + SeamTexels)));
        const int y1 = std::min(img.height - 1, int(std::ceil(hi.y + SeamTexels)));
        // Each edge's distance, in texels, of a texel centre inside the triangle (positive inside).
        float edgeLen[3];
        for (int k = 0; k < 3; ++k)
            edgeLen[k] = std::max(glm::length(t[(k + 2) % 3] - t[(k + 1) % 3]), 1e-6f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 c(float(x) + 0.5f, float(y) + 0.5f);
                float b[3];
                bool inside = true;
                for (int k = 0; k < 3 && inside; ++k) {
                    const glm::vec2 a = t[(k + 1) % 3], e = t[(k + 2) % 3];
                    b[k] = ((e.x - a.x) * (c.y - a.y) - (e.y - a.y) * (c.x - a.x)) / area;
                    inside = b[k] * std::abs(area) / edgeLen[k] >= -SeamTexels;
                }
                if (!inside)
                    continue;
                const glm::vec3 q = p[0] * b[0] + p[1] * b[1] + p[2] * b[2];
                if (std::abs(q.x) > 1 || std::abs(q.y) > 1 || std::abs(q.z) > 1)
                    continue;
                // Picture rows run from its top, which is the decal's +y.
                glm::vec4 s = Sample(*brush, {q.x * 0.5f + 0.5f, 0.5f - q.y * 0.5f}) * stroke.color;
                uint8_t* dst = &img.rgba[(size_t(y) * img.width + x) * 4];
                if (stroke.replace) {
                    const glm::vec4 out = glm::clamp(s, 0.0f, 1.0f) * 255.0f + 0.5f;
                    for (int k = 0; k < 4; ++k)
                        dst[k] = uint8_t(out[k]);
                } else if (s.a > 0.0f) {
                    Blend(dst, s);
                } else {
                    continue;
                }
                painted = true;
                box = {std::min(box.x, x), std::min(box.y, y), std::max(box.z, x + 1), std::max(box.w, y + 1)};
            }
    }
    if (painted) {
        Touch(target, box);
        // A lasting paint during a preview shows in the preview too.
        if (!preview && target.previewing_) {
            target.preview_ = target.pixels_;
            Touch(target, {0, 0, img.width, img.height});
        }
        Upload(target);
    }
    return painted;
}

void Paintable::Replace(PaintTexture& target, const Texture& source, glm::vec4 tint, bool preview)
{
    const Image* src = source.Readable();
    if (!src || src->Empty())
        return;
    if (!preview && (tint.a <= 0 || source.ReadableClear())) {
        Release(target);
        return;
    }
    Allocate(target);
    target.Restore();
    target.paintedFrame_ = Time::Frame();
    if (preview) {
        target.previewing_ = true;
        target.previewFrame_ = Time::Frame();
    }
    Image& img = preview ? target.preview_ : target.pixels_;
    img.width = target.size_.x;
    img.height = target.size_.y;
    img.rgba.resize(size_t(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const glm::vec4 c = glm::vec4(src->At(x * src->width / img.width, y * src->height / img.height)) * tint;
            uint8_t* d = &img.rgba[(size_t(y) * img.width + x) * 4];
            for (int k = 0; k < 4; ++k)
                d[k] = uint8_t(glm::clamp(c[k], 0.0f, 255.0f));
        }
    if (!preview && target.previewing_)
        target.preview_ = target.pixels_;
    Touch(target, {0, 0, img.width, img.height});
    Upload(target);
}

void Paintable::Update()
{
    for (auto& t : textures_) {
        if (t->previewing_ && t->previewFrame_ < Time::Frame()) {
            t->previewing_ = false;
            t->preview_ = {};
            Touch(*t, {0, 0, t->pixels_.width, t->pixels_.height});
            Upload(*t);
        }
        // The GPU holds what shows; the pixels come back from it when next needed.
        if (t->texture_ && !t->previewing_ && !t->onGpuOnly_ && Time::Frame() > t->paintedFrame_ + IdleFrames) {
            t->pixels_ = {};
            t->onGpuOnly_ = true;
        }
    }
}

} // namespace engine
