/*
 * Sets up canvases and converts between pixels and canvas units. PixelsPerUnit is the one scale
 * behind both directions and the window's size. Enabled canvases list themselves with the
 * Interface, which has them fitted again when the screen size changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

Vec2 ColumnSize() { return {Canvas::kDesignSize.x, Canvas::WindowSize().y}; }

}  // namespace

Canvas& Canvas::OnScreen(Object& object, int order) {
    // The rectangle must come before the canvas, because OnEnable calls FitWindow, which requires
    // it.
    Rect::On(object, {.size = ColumnSize()});
    return object.Add<Canvas>(Space::Screen, order);
}

Canvas& Canvas::InWorld(Object& object, Space space, Vec2 size) {
    Rect::On(object, {Vec2(object.LocalPosition()), size});
    return object.Add<Canvas>(space, 0);
}

Vec3 Canvas::FromScreen(Vec2 pixel) { return {(pixel - Input::ScreenSize() / 2.0f) / PixelsPerUnit(), 0}; }

Vec2 Canvas::ToScreen(Vec2 point) { return point * PixelsPerUnit() + Input::ScreenSize() / 2.0f; }

float Canvas::PixelsPerUnit() {
    // The smaller ratio keeps the whole design size visible: 1920 by 1080 pixels give 0.5625, and
    // a window about 3413 by 1920 units. The floor of 1 pixel keeps the scale above 0 in an empty
    // window.
    const Vec2 fit = glm::max(Input::ScreenSize(), 1.0f) / kDesignSize;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::WindowSize() { return Input::ScreenSize() / PixelsPerUnit(); }

std::pair<Vec3, Vec3> Canvas::Axes(const Mat4& eyeToWorld) const {
    const glm::mat3 own = glm::mat3(Self().LocalToWorld()) / kUnitsPerMetre;
    if (space == Space::Floor) return {-own[0], -own[2]};
    if (space == Space::Wall) return {-own[0], own[1]};
    // Only the object's scale counts here, not its turn.
    return {Vec3(eyeToWorld[0]) * glm::length(own[0]), Vec3(eyeToWorld[1]) * glm::length(own[1])};
}

void Canvas::FitWindow() {
    if (space != Space::Screen || fittedWindow == WindowSize()) return;
    fittedWindow = WindowSize();
    Self().Require<Rect>().SetSize(ColumnSize());
    // Inactive ones too: being shown later does not resize them.
    for (const auto& rect : Self().GetAllInChildren<Rect>(Search::IncludeInactive)) {
        if (rect->CoversWindow()) rect->SetSize(WindowSize());
    }
}

void Canvas::OnEnable() {
    Interface::Get().canvases.push_back(this);
    FitWindow();
}

void Canvas::OnDisable() { std::erase(Interface::Get().canvases, this); }

}  // namespace engine
