#include "engine/render/canvas/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr const char* kFontFolders[] = {"/usr/share/fonts/", "/usr/local/share/fonts/"};

Face Open(const std::string& file, const std::string& package, int size) {
    for (const char* folder : kFontFolders) {
        if (TTF_Font* font = TTF_OpenFont((folder + file).c_str(), size)) return {font, TTF_CloseFont};
    }
    throw std::runtime_error("The font " + file + " is missing: install the package " + package + ".");
}

/// Takes over a surface that the font library rendered, which is always 32-bit ARGB with straight alpha.
Pixels Adopt(SDL_Surface* surface) {
    if (!surface) return {};
    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 alpha = row[x] >> 24;
            std::uint8_t* pixel = pixels.At(x, y);
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<Uint8>((row[x] >> (16 - 8 * c) & 0xff) * alpha / 255);
            pixel[3] = static_cast<Uint8>(alpha);
        }
    }
    SDL_FreeSurface(surface);
    return pixels;
}

struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot draw text: ") + TTF_GetError());
    }
    ~Library() { TTF_Quit(); }
};

}  // namespace

struct Fonts::Faces {
    Library library;
    Face text = Open("opentype/mplus/Mplus1-Black.otf", "fonts-mplus", kEm);
    // The emoji font holds pictures of one size only, which is chosen by its index.
    Face emoji = Open("truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji", 0);
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) { TTF_SetFontHinting(faces->text.get(), TTF_HINTING_NONE); }

Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character) const {
    if (!TTF_GlyphIsProvided32(faces->text.get(), character)) return 0.0f;
    int advance = 0;
    TTF_GlyphMetrics32(faces->text.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kEm;
}

Fonts::Glyph Fonts::DrawGlyph(char32_t character) const {
    TTF_Font* font = faces->text.get();
    const Pixels line = Adopt(TTF_RenderGlyph32_Blended(font, character, kWhite));
    const Pixels::Area ink = line.Ink();
    // A glyph that reaches left of the pen, or above the line, is shifted by that much in the rendered picture.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 corner(std::min(left, 0) + ink.left, std::max(top, TTF_FontAscent(font)) - ink.top);
    return {line.Cropped(ink), corner + Vec2(ink.width, -ink.height) / 2.0f};
}

Pixels Fonts::DrawEmoji(const std::string& emoji) const {
    return Adopt(TTF_RenderUTF8_Blended(faces->emoji.get(), emoji.c_str(), kWhite));
}

}  // namespace engine
