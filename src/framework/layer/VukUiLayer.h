#pragma once
// A canvas whose sorting order can be lifted above the popups and put back, reached by its unique id or by its
// group. A group counts its raises; its layers return to the order they had on their first frame when the count
// falls to 0, whatever their own counts say, so nested raises and lowers always end where they began. Counts never
// fall below 0, so a lower without a raise leaves the next raise its full effect.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <map>
#include <string>
#include <vector>

namespace VukFramework {

class VukUiLayer : public engine::Component {
public:
    static inline std::map<std::string, VukUiLayer*> UiLayerDic;
    static inline std::map<std::string, std::vector<VukUiLayer*>> UiLayerGroupDic;
    static inline std::map<std::string, int> AsTopCountDic;

    std::string UnqueId;
    std::string GroupId;
    // The order on the first frame.
    int OldLayer = 0;
    // Added to every order the layer sets.
    int OffsetLayer = 0;
    int LayerChangeCount = 0;

    engine::ui::Canvas* SelfCanvas();

    void SetLayer(int layer);
    void SetDefaultLayer();
    // Back to the first-frame order, clearing the layer's own count.
    void RestoreLayer();

    // A negative layer means just above the newest popup.
    static void SetAsTopLayerById(const std::string& id, int layer);
    static void SetAsLowLayerById(const std::string& id);
    static void SetAsTopLayerByGroup(const std::string& group, int layer);
    static void SetAsLowLayerByGroup(const std::string& group);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static int ResolveLayer(int layer);
    void Record();
    engine::ui::Canvas* canvas_ = nullptr;
    bool canvasLooked_ = false;
    bool recorded_ = false;
};

} // namespace VukFramework
