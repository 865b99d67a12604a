#pragma once

#include "content/art/widgets/Buttons.h"

/// The buttons down the sides of a display. They place themselves, and one that is hidden leaves no gap.
namespace content {

enum class Side { Left, Right };

/// How far in from the window's edge, in canvas units, the side buttons reach; and the room to keep from them.
inline constexpr float kSideColumnReach = 158;
inline constexpr float kSideMargin = 12;

/// Has room for seven openers or drawers.
engine::Object& AddSideColumn(engine::Object& screen, Side side);

/// A button at the end of a column or of a drawer. It clicks, and pops in whenever it is shown.
widgets::SideButton AddOpener(engine::Object& group, std::string name, engine::Sprite icon, std::string_view caption,
                              widgets::Tone tone);

/// A button at the end of a column that unfolds a row of up to four more. It shows only while one of them does, wears
/// a badge while one of them does, and folds away at the next tap. Returns the group for `AddOpener`.
engine::Object& AddDrawer(engine::Object& column, std::string name, engine::Sprite icon, std::string_view caption,
                          widgets::Tone tone);

}  // namespace content
