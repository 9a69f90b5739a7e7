#pragma once
// The scene's object and the interface's widgets by name alone, for a header that holds references to them and
// leaves their definitions to its source file.

namespace engine {
class Object;
} // namespace engine

namespace engine::ui {
class Canvas;
class CanvasGroup;
class Choice;
class Graphic;
class Image;
class InputField;
class RawImage;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class VerticalLayout;
} // namespace engine::ui
