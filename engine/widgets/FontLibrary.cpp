// Font files through HarfBuzz (shaping) and FreeType (glyph pictures), sharing one memory map per face.
#include "engine/widgets/FontLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

namespace engine {

namespace {

// Turns a language and a role into an ordered list of loaded faces. List answers from its cache
// or, on a miss, takes the faces given to SetFaces, else the built-in ones, and has Face load
// each. Face finds the file through FindFile, opens it for both FreeType and HarfBuzz and keeps
// it, so lists share faces through plain pointers that stay good until the library is destroyed. A
// face that cannot be loaded comes back as null, with the reason in error_. A code's position in
// this table is its language number.
const char* const kCodes[FontLibrary::kLanguages] = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};

// The faces of a list in fallback order. Latin, Cyrillic and Vietnamese marks come from Noto Sans;
// Arabic from Noto Sans Arabic; Japanese, Korean and Chinese from the matching face of the CJK
// collection (0 JP, 1 KR, 2 SC), which also covers any symbol the others lack.
std::vector<FontFile> FacesOf(int language, FontRole role) {
    const bool bold = role == FontRole::Title;
    const FontFile latin{bold ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf", 0};
    const FontFile arabic{bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf", 0};
    auto cjk = [&](int index) { return FontFile{bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc", index}; };
    // The cases are positions in kCodes: 6 is SA, 7 JP, 8 KR and 9 CN, so reordering that table
    // means changing these too.
    switch (language) {
        case 6: return {arabic, latin, cjk(0)};
        case 7: return {latin, cjk(0), arabic};
        case 8: return {latin, cjk(1), arabic};
        case 9: return {latin, cjk(2), arabic};
        default: return {latin, arabic, cjk(0)};
    }
}

}  // namespace

// Glyph 0 is a font's missing-character glyph, so a lookup that yields it counts as not having the
// character.
bool FontFace::HasGlyph(uint32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(hbFont, codepoint, &glyph) && glyph != 0;
}

const char* FontLibrary::LanguageCode(int language) {
    return language >= 0 && language < kLanguages ? kCodes[language] : kCodes[0];
}

FontLibrary::FontLibrary() {
    FT_Library lib = nullptr;
    // On failure lib stays null, and a null ft_ makes Face return null before it looks for a file,
    // leaving this message in place.
    if (FT_Init_FreeType(&lib) != 0) error_ = "text: FreeType could not start";
    ft_ = lib;
}

FontLibrary::~FontLibrary() {
    // Faces are closed before FT_Done_FreeType, which frees any still open and would leave ftFace
    // dangling.
    for (auto& f : faces_) {
        if (f->ftFace) FT_Done_Face(f->ftFace);
        hb_font_destroy(f->hbFont);
        hb_face_destroy(f->hbFace);
        hb_blob_destroy(f->blob);
    }
    if (ft_) FT_Done_FreeType(ft_);
}

std::string FontLibrary::FindFile(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dirs;
    // Searched first, so a file here wins over the system's copy. A variable set to nothing is
    // skipped, as an empty folder would mean the working directory.
    if (const char* env = std::getenv("RUNNER_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back("/usr/share/fonts/truetype/noto");
    dirs.emplace_back("/usr/share/fonts/opentype/noto");
    std::error_code ec;
    for (const fs::path& d : dirs)
        if (fs::is_regular_file(d / fileName, ec)) return (d / fileName).string();
    return {};
}

FontFace* FontLibrary::Face(const std::string& fileName, int index) {
    for (auto& f : faces_)
        if (f->file == fileName && f->index == index) return f.get();
    if (!ft_) return nullptr;
    const std::string path = FindFile(fileName);
    if (path.empty()) {
        error_ = "text: font " + fileName + " was not found; install the Debian packages fonts-noto-core and " +
                 "fonts-noto-cjk (scripts/install-deps does) or point RUNNER_FONT_DIR at a folder holding it";
        std::fprintf(stderr, "%s\n", error_.c_str());
        return nullptr;
    }
    FT_Face ft = nullptr;
    if (FT_New_Face(ft_, path.c_str(), index, &ft) != 0) {
        error_ = "text: FreeType cannot read " + fileName + " (face " + std::to_string(index) + ")";
        std::fprintf(stderr, "%s\n", error_.c_str());
        return nullptr;
    }
    auto face = std::make_unique<FontFace>();
    face->file = fileName;
    face->index = index;
    face->id = int(faces_.size()) + 1;
    face->ftFace = ft;
    face->blob = hb_blob_create_from_file(path.c_str());
    face->hbFace = hb_face_create(face->blob, unsigned(index));
    face->hbFont = hb_font_create(face->hbFace);
    face->unitsPerEm = int(hb_face_get_upem(face->hbFace));
    // One HarfBuzz unit becomes one font unit, so dividing by unitsPerEm gives fractions of the
    // font size: an ascender of 1050 in a 1000-unit font becomes 1.05.
    hb_font_set_scale(face->hbFont, face->unitsPerEm, face->unitsPerEm);
    hb_ot_font_set_funcs(face->hbFont);
    hb_font_extents_t extents{};
    if (hb_font_get_h_extents(face->hbFont, &extents)) {
        const float em = float(face->unitsPerEm);
        face->ascender = float(extents.ascender) / em;
        face->descender = float(extents.descender) / em;
        face->lineGap = float(extents.line_gap) / em;
    }
    // The vector may move its unique_ptrs as it grows, but not the faces, so pointers handed out
    // earlier hold.
    faces_.push_back(std::move(face));
    return faces_.back().get();
}

void FontLibrary::SetFaces(int language, FontRole role, std::vector<FontFile> faces) {
    if (language < 0 || language >= kLanguages) return;
    const auto key = std::make_pair(language, int(role));
    chosen_[key] = std::move(faces);
    // Erasing ends the life of any FontList pointer already returned for this key, so callers must
    // ask List again. Loaded faces stay for reuse.
    lists_.erase(key);
}

const FontList* FontLibrary::List(int language, FontRole role) {
    if (language < 0 || language >= kLanguages) language = 0;
    const auto key = std::make_pair(language, int(role));
    if (auto it = lists_.find(key); it != lists_.end()) return &it->second;
    FontList list;
    list.name = std::string(kCodes[language]) + (role == FontRole::Title ? " A" : " B");
    const auto chosen = chosen_.find(key);
    for (const FontFile& n : chosen != chosen_.end() ? chosen->second : FacesOf(language, role)) {
        FontFace* f = Face(n.file, n.index);
        // One face that fails to load fails the whole list, even a late fallback. Nothing is
        // stored in lists_, so the next call tries again.
        if (!f) return nullptr;
        list.faces.push_back(f);
    }
    return &(lists_[key] = std::move(list));
}

}  // namespace engine
