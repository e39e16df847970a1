// Noto fonts for the eleven languages: faces loaded once, and the two font lists of each language
// (list A for titles, buttons and values, list B for body text), each falling back through several faces.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;
struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

struct FontFace {
    std::string file;
    int index = 0;
    int id = 0;  // small number for glyph cache keys
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;  // scaled to font units, so shaped positions are exact at any size
    FT_FaceRec_* ftFace = nullptr;
    int unitsPerEm = 1000;
    // In fractions of the font size.
    float ascender = 0.9f, descender = -0.25f, lineGap = 0;
    int pixelSize = 0;  // the size FreeType is set to now

    bool HasGlyph(uint32_t codepoint) const;
};

// List A sets titles, buttons and values; list B longer body text.
enum class FontRole { Title, Body };

// A face of a font list: a file in the font folders and its index in a collection.
struct FontFile {
    std::string file;
    int index = 0;
};

struct FontList {
    std::string name;
    std::vector<FontFace*> faces;  // the first that has a character sets it
};

class FontLibrary {
public:
    static constexpr int kLanguages = 11;
    // "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN" in the game's language order.
    static const char* LanguageCode(int language);

    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // The font list of a language and role, loaded on first use; null when a font file is missing
    // (error() then says which and what to install).
    const FontList* List(int language, FontRole role);
    // Replaces the built-in faces of a language's list (the game names its own in content). Call before texts
    // are shaped: a list already built is dropped and built again from these faces on its next use.
    void SetFaces(int language, FontRole role, std::vector<FontFile> faces);
    // A face of a font file by its name (searched in the font folders) and its index in a collection.
    FontFace* Face(const std::string& fileName, int index = 0);
    const std::string& error() const { return error_; }

    // RUNNER_FONT_DIR when set, then the system's Noto folders; empty when the file is nowhere.
    static std::string FindFile(const std::string& fileName);

private:
    FT_LibraryRec_* ft_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::pair<int, int>, FontList> lists_;
    std::map<std::pair<int, int>, std::vector<FontFile>> chosen_;
    std::string error_;
};

}  // namespace engine
