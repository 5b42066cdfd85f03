/*
 * Resolves the family names to font files once, at construction, and then answers questions about
 * characters and segments from them. Segments cuts text through FaceFor, which probes the faces in
 * order at kProbeSize; Shape and the line metrics go through Font, which opens a face on first
 * use. Probing and drawing share the one LRU cache in fonts_, so a TTF_Font pointer must not be
 * held across another call. faces_ and boldFaces_ grow together, so one face index serves both.
 */
#include "host/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "host/sdl/FallbackFont.h"
#include "host/sdl/FontLocator.h"
#include "host/sdl/FontOpener.h"
#include "host/text/Utf8.h"

namespace host::sdl {
namespace {

// The size coverage checks open faces at; coverage does not depend on the size.
constexpr int kProbeSize = 16;
// A face that has this character writes Chinese.
constexpr char32_t kHanProbe = U'\u4E00';

// Only these three count as spaces; a tab goes through FaceFor like a letter.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u3000';
}

}  // namespace

void FontSet::FontCloser::operator()(TTF_Font* font) const {
    if (font != nullptr) TTF_CloseFont(font);
}

FontSet::FontSet(const TextFontFamilies& families, std::ostream& diagnostics) {
    // faces_ then stays empty, so Font gives null and the metrics give 0 without reaching SDL_ttf.
    if (!session_.Ok()) {
        diagnostics << "SDL_ttf did not start (" << session_.Error() << "); texts are not drawn\n";
        return;
    }
    Locate(families, diagnostics);
}

// Members are destroyed in reverse order, so fonts_ closes its fonts while session_, declared
// first, still exists.
FontSet::~FontSet() = default;

void FontSet::Locate(const TextFontFamilies& families, std::ostream& diagnostics) {
    const FontLocator locator;
    std::vector<std::string> missing;
    for (const std::string& family : families.families) {
        if (auto file = locator.Find(family)) {
            faces_.push_back(std::move(*file));
            // One entry per face, with or without a bold file, keeps the two vectors in step.
            boldFaces_.push_back(locator.FindBold(family));
        } else {
            missing.push_back(family);
        }
    }
    if (!missing.empty()) {
        diagnostics << "Text fonts not installed:";
        for (const std::string& family : missing)
            diagnostics << " \"" << family << '"';
        // Ends without a line break: one of the two branches below finishes the sentence.
        diagnostics << " (install fonts-dejavu-core, fonts-noto-cjk, fonts-wqy-microhei); ";
    }
    if (faces_.empty()) {
        if (auto fallback = FindFallbackFont()) {
            faces_.push_back(std::move(*fallback));
            boldFaces_.emplace_back();
        }
        diagnostics << (faces_.empty() ? "no font at all: texts are not drawn\n"
                                       : "texts use the plain font \"" + faces_[0].family + "\"\n");
    } else if (!missing.empty()) {
        diagnostics << "texts use the other fonts\n";
    }
}

BoldStyle FontSet::BoldOf(std::size_t face) {
    if (face >= faces_.size()) return BoldStyle::None;
    if (boldFaces_[face]) return BoldStyle::Drawn;
    if (const auto known = boldStyles_.find(face); known != boldStyles_.end()) return known->second;
    // Asks for the regular font, for which Font does not call back into BoldOf, so the two cannot
    // recurse endlessly.
    TTF_Font* font = Font(face, kProbeSize, false);
    const bool han = font != nullptr && TTF_GlyphIsProvided32(font, kHanProbe) != 0;
    return boldStyles_[face] = han ? BoldStyle::None : BoldStyle::Synthetic;
}

const FontFile* FontSet::BoldFace(std::size_t face) const {
    if (face >= faces_.size()) return nullptr;
    return boldFaces_[face] ? &*boldFaces_[face] : &faces_[face];
}

TTF_Font* FontSet::Font(std::size_t face, int pixelSize, bool bold) {
    if (face >= faces_.size()) return nullptr;
    const BoldStyle style = bold ? BoldOf(face) : BoldStyle::None;
    // A face without bold writes bold text with its regular font.
    if (bold && style == BoldStyle::None) return Font(face, pixelSize, false);
    // The clamped size goes into the key and is also the one opened, so sizes 0 and 1 share an
    // entry.
    const FontKey key{face, std::max(pixelSize, 1), bold};
    if (auto* open = fonts_.Find(key)) return open->get();
    TTF_Font* font = FontOpener::Open(bold ? *BoldFace(face) : faces_[face], std::get<1>(key));
    // The style stays on the font object, which is why `bold` is part of the key: the regular font
    // is a separate entry.
    if (font != nullptr && style == BoldStyle::Synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A face that fails to open stays null in the cache, so it is not retried at every call.
    return fonts_.Put(key, std::unique_ptr<TTF_Font, FontCloser>(font)).get();
}

// Remembers its answer for each character; 0 means either that face 0 has it or that no face does.
std::size_t FontSet::FaceFor(char32_t codePoint) {
    if (const auto found = faceOf_.find(codePoint); found != faceOf_.end()) return found->second;
    std::size_t chosen = 0;
    for (std::size_t face = 0; face < faces_.size(); ++face) {
        TTF_Font* font = Font(face, kProbeSize, false);
        if (font != nullptr && TTF_GlyphIsProvided32(font, codePoint) != 0) {
            chosen = face;
            break;
        }
    }
    faceOf_.emplace(codePoint, chosen);
    return chosen;
}

std::vector<FontSegment> FontSet::Segments(std::string_view utf8) {
    std::vector<FontSegment> segments;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const std::size_t start = offset;
        const char32_t c = Utf8::Next(utf8, offset);
        const std::string_view bytes = utf8.substr(start, offset - start);
        // Spaces are tested first and join the segment without a lookup. If face 0 lacks the
        // Chinese character, "ab" + space + that character gives "ab " on face 0 and the character
        // on its own face. A space that opens the text starts a segment on face 0.
        if (!segments.empty() && (IsSpace(c) || FaceFor(c) == segments.back().face)) {
            segments.back().text.append(bytes);
        } else {
            segments.push_back({IsSpace(c) ? 0 : FaceFor(c), std::string(bytes)});
        }
    }
    return segments;
}

int FontSet::LineSkip(int pixelSize) {
    TTF_Font* font = Font(0, pixelSize, false);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

int FontSet::Ascent(int pixelSize) {
    TTF_Font* font = Font(0, pixelSize, false);
    return font != nullptr ? TTF_FontAscent(font) : 0;
}

SegmentShape FontSet::Shape(const FontSegment& segment, int pixelSize, bool bold) {
    // Settled before the font is fetched, so no probing falls between getting the font and using
    // it.
    const bool thickened = bold && BoldOf(segment.face) == BoldStyle::Synthetic;
    return SegmentShape::Of(Font(segment.face, pixelSize, bold), segment.text, thickened);
}

int FontSet::Advance(const FontSegment& segment, int pixelSize, bool bold) {
    return Shape(segment, pixelSize, bold).width;
}

}  // namespace host::sdl
