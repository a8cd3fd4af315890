// render: draws a level as the play screen frames it (theme background, cells, markers, numbers,
// the description under the board) into a PNG, so level designers can show their levels.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <vector>

#include "base/ExitCode.hpp"
#include "base/LogCapture.hpp"
#include "base/TextPreview.hpp"
#include "gui/Label.hpp"
#include "io/FileSystem.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "presentation/AppTheme.hpp"
#include "presentation/BoardVisuals.hpp"
#include "presentation/CameraFit.hpp"
#include "presentation/MarkerNumberLayout.hpp"
#include "presentation/PlayTexts.hpp"
#include "scene/Camera2D.hpp"
#include "scene/Label2D.hpp"
#include "sdl/FrameImage.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {

namespace {

// The play screen's description label: under the lowest item, centred on the board's width.
constexpr double DESCRIPTION_WIDTH = 1000.0;
constexpr double DESCRIPTION_Y_OFFSET = 60.0;
constexpr int DESCRIPTION_FONT_SIZE = 28;
constexpr double DESCRIPTION_LINE_HEIGHT = DESCRIPTION_FONT_SIZE * 1.2;
// Drawn at this many times the size and averaged down: offscreen drawing samples glyphs without
// filtering, so numbers turned along their markers would otherwise come out ragged.
constexpr int SUPERSAMPLE = 2;
constexpr int MAX_SIZE = 4096;  // per side of the image; drawn at twice that

struct RenderOptions {
    std::string error;  // what is wrong with the command line; empty when it is right
    std::string file;
    std::string output;
    bool solution = false;
    ThemeMode theme = ThemeMode::LIGHT;
    Vec2i size{1600, 900};
};

std::optional<Vec2i> parse_size(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    Vec2i size;
    const auto w = std::from_chars(text.data(), text.data() + x, size.x);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), size.y);
    if (w.ec != std::errc() || w.ptr != text.data() + x || h.ec != std::errc() || h.ptr != text.data() + text.size())
        return std::nullopt;
    if (size.x < 1 || size.y < 1 || size.x > MAX_SIZE || size.y > MAX_SIZE) return std::nullopt;
    return size;
}

RenderOptions parse_options(const Args& args) {
    RenderOptions options;
    bool options_ended = false;  // after "--" the argument is the file, whatever it starts with
    for (std::size_t i = 0; i < args.size() && options.error.empty(); ++i) {
        const std::string& a = args[i];
        const bool takes_value = !options_ended && (a == "-o" || a == "--theme" || a == "--size");
        const bool option = !options_ended && a.size() > 1 && a.starts_with('-');
        if (!options_ended && a == "--") {
            options_ended = true;
        } else if (takes_value && i + 1 >= args.size()) {
            options.error = a + " needs a value";
        } else if (option && a == "--solution") {
            options.solution = true;
        } else if (takes_value && a == "-o") {
            options.output = args[++i];
        } else if (takes_value && a == "--theme") {
            const std::string& theme = args[++i];
            if (theme != "dark" && theme != "light") options.error = "--theme wants dark or light, not " + theme;
            options.theme = theme == "dark" ? ThemeMode::DARK : ThemeMode::LIGHT;
        } else if (takes_value && a == "--size") {
            const auto size = parse_size(args[++i]);
            if (!size) options.error = "--size wants WIDTHxHEIGHT up to 4096x4096, not " + args[i];
            else options.size = *size;
        } else if (option) {
            options.error = "unknown option " + a;
        } else if (!options.file.empty()) {
            options.error = "one level file only";
        } else {
            options.file = a;
        }
    }
    if (options.error.empty() && options.file.empty()) options.error = "a level file is needed";
    if (options.error.empty() && options.output.empty()) options.error = "-o OUT.png is needed";
    return options;
}

// Item positions, lowest item and horizontal extent as the play screen measures them.
std::vector<Vec2> item_positions(const HexGrid& board) {
    std::vector<Vec2> positions;
    for (const HexCell* cell : board.cells) positions.push_back(cell->position);
    for (const HexColumn* column : board.columns) positions.push_back(column->position);
    return positions;
}

// The description label, or nullopt when the level has none; its rectangle joins the camera fit.
std::optional<CameraFit::Box> add_description(HexGrid& board, const LevelRecord& record, const AppTheme& theme) {
    const std::string description = PlayTexts::level_description(record);
    const std::vector<Vec2> positions = item_positions(board);
    if (description.empty() || positions.empty()) return std::nullopt;
    // Wrapped between words at the label's width, as the play screen's label wraps.
    std::string text;
    for (const std::string& line : Label::wrap_text(description, DESCRIPTION_WIDTH, DESCRIPTION_FONT_SIZE)) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    double min_x = positions.front().x, max_x = min_x, max_y = positions.front().y;
    for (const Vec2& p : positions) {
        min_x = std::min(min_x, p.x);
        max_x = std::max(max_x, p.x);
        max_y = std::max(max_y, p.y);
    }
    const double lines = 1.0 + static_cast<double>(std::ranges::count(text, '\n'));
    const Vec2 size{DESCRIPTION_WIDTH, lines * DESCRIPTION_LINE_HEIGHT};
    auto* label = board.add_child(std::make_unique<Label2D>("LevelDescription"));
    label->set_text(text);
    label->set_font_size(DESCRIPTION_FONT_SIZE);
    label->set_font_color(theme.COLOR_TEXT_MUTED());
    label->set_alignment(HorizontalAlignment::CENTER, VerticalAlignment::TOP);
    label->set_box({{0.0, 0.0}, size});
    label->position = {(min_x + max_x) / 2.0 - DESCRIPTION_WIDTH / 2.0, max_y + DESCRIPTION_Y_OFFSET};
    return CameraFit::Box{label->position, label->position + size};
}

// Each pixel of the result is the mean of its SUPERSAMPLE x SUPERSAMPLE block.
FrameImage downsampled(const FrameImage& frame) {
    const int width = frame.width() / SUPERSAMPLE, height = frame.height() / SUPERSAMPLE;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    const auto at = [&](int x, int y, int channel) {
        return frame.rgba()[(static_cast<std::size_t>(y) * frame.width() + x) * 4 + channel];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < SUPERSAMPLE; ++dy) {
                    for (int dx = 0; dx < SUPERSAMPLE; ++dx) {
                        sum += at(x * SUPERSAMPLE + dx, y * SUPERSAMPLE + dy, channel);
                    }
                }
                constexpr int samples = SUPERSAMPLE * SUPERSAMPLE;
                rgba[(static_cast<std::size_t>(y) * width + x) * 4 + channel] =
                    static_cast<std::uint8_t>((sum + samples / 2) / samples);
            }
        }
    }
    return {width, height, std::move(rgba)};
}

// The picture replaces the file whole, or the file stays as it was.
FileSystem::WriteResult write_png(const FrameImage& picture, const std::string& path) {
    LogCapture quiet;  // the reason is said once, in the tool's own form
    return picture.save_png(path);
}

}  // namespace

int run_render(const Args& args) {
    const RenderOptions options = parse_options(args);
    if (!options.error.empty()) return LevelToolHelp::usage_error("render", options.error);
    HeadlessRunner runner(options.size * SUPERSAMPLE);
    AppTheme theme;
    theme.set_theme(options.theme);
    runner.viewport().clear_color = theme.COLOR_BG_DARK();

    auto* board = runner.root().add_child(std::make_unique<HexGrid>());
    BoardVisuals::install(*board, theme);
    LevelRecord record;
    if (const std::string error = LevelFile::read_into(options.file, *board, record); !error.empty()) {
        LevelToolHelp::error("render", TextPreview::of(options.file, LevelLoader::PATH_PREVIEW_CHARS) + ": " + error);
        return ExitCode::UNREADABLE;
    }
    MarkerNumberLayout::arrange(*board);
    if (options.solution) {
        for (HexCell* cell : board->cells) cell->revealed = true;
        for (HexCell* cell : board->cells) cell->update_display();
    }

    const auto description = add_description(*board, record, theme);
    auto* camera = runner.root().add_child(std::make_unique<Camera2D>("Camera"));
    camera->make_current();
    const Vec2 screen{static_cast<double>(options.size.x), static_cast<double>(options.size.y)};
    // The description's corners join the items, so the picture frames both on the whole image.
    std::vector<Vec2> framed = item_positions(*board);
    if (description) framed.insert(framed.end(), {description->min, description->max});
    if (const auto fit = CameraFit::fit(framed, Rect2{{0, 0}, screen}, screen)) {
        camera->position = fit->position;
        // Framed for the requested size, then drawn at the larger one.
        camera->zoom = Vec2{fit->zoom, fit->zoom} * SUPERSAMPLE;
    }

    runner.step();
    const FrameImage picture = downsampled(runner.render());
    if (const FileSystem::WriteResult written = write_png(picture, options.output); !written) {
        LevelToolHelp::error("render", "cannot write " + TextPreview::of(options.output, LevelLoader::PATH_PREVIEW_CHARS) +
                                           ": " + written.error);
        return ExitCode::NO;
    }
    std::cout << options.output << ": " << options.size.x << "x" << options.size.y << '\n';
    return ExitCode::SUCCESS;
}

}  // namespace combrite
