/*
 * Writes the frame rate, version and clock into the text that BaseText finds on the same object.
 */
#include "foundation/ui/DiagnosticTexts.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/Application.h"
#include "engine/timing/Clock.h"
#include "engine/ui/Text.h"

namespace foundation {

void BaseText::OnFindReferences() { text = Self().Require<engine::Text>(); }

void TestFps::OnUpdate() {
    const float delta = engine::Time::Delta();
    timeCount += delta;
    // A step of zero length would make the division below meaningless.
    if (timeCount < timedelay || delta == 0) return;
    // Subtracting keeps the excess: a count of 1.01 goes on from 0.01, so the intervals don't
    // drift.
    timeCount -= timedelay;
    text->Set(fmt::format("FPS: {}", std::lround(1 / delta)));
}

void TextBunldeId::OnFirstFrame() { text->Set(fmt::format("Version: {}", engine::Application::Version())); }

void TestTime::OnUpdate() { text->Set("Date and Time: " + engine::Clock::Now().Format("dd/MM/yyyy HH:mm:ss")); }

}  // namespace foundation
