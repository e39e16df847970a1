// Where each kind of the game's content is found under the one content root of a run.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/platform/ContentRoot.h"

class ContentPaths {
public:
    // A file every content folder holds; it tells a content folder from any other.
    static constexpr const char* kMarker = "terrain/scenes.json";

    ContentPaths() = default;
    explicit ContentPaths(engine::ContentRoot root) : root_(std::move(root)) {}
    // Authored files in `source`, generated files in `generated`; tests pass the source tree and the build tree.
    ContentPaths(std::filesystem::path source, std::filesystem::path generated)
        : root_{std::move(source), std::move(generated)} {}

    const engine::ContentRoot& root() const { return root_; }

    // Authored: clip and animator definitions.
    std::filesystem::path Clips() const { return root_.source / "clips.json"; }
    // Authored: the hero template.
    std::filesystem::path Hero() const { return root_.source / "heroes" / "hero.json"; }
    // Authored: the power-up models' placements on each hero body and their coin pulls.
    std::filesystem::path PowerUps() const { return root_.source / "heroes" / "powerups.json"; }
    // Authored: the chunk templates folder (scenes.json, palette.json, chunks/).
    std::filesystem::path Terrain() const { return root_.source / "terrain"; }
    // Authored: the text tables, a file per language and the gear sizes.
    std::filesystem::path Texts() const { return root_.source / "texts"; }
    // Authored: the page and dialog texts by key, until they join the text tables.
    std::filesystem::path PageTexts() const { return root_.source / "texts.json"; }
    // Authored: a page or dialog layout by name.
    std::filesystem::path Layout(const std::string& name) const { return root_.source / "ui" / (name + ".json"); }
    // Authored: the still test track of --fixture.
    std::filesystem::path Track() const { return root_.source / "track" / "track.json"; }
    // Generated: the synthesized sounds, <name>.wav (the build also writes terrain/terrainsdata.json there, the
    // package the server hands out; the game itself reads Terrain()).
    std::filesystem::path Sounds() const { return root_.generated / "sounds"; }

private:
    engine::ContentRoot root_;
};
