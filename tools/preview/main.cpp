/*
 * Reads the command line, records the preview it asks for, and reports through the exit code
 * whether that went cleanly. The options are filled while parsing, completed in Record and handed
 * to Preview. An observer of the log runs alongside, so an error that was only logged fails the
 * run as well.
 */
#include "engine/core/Log.h"
#include "engine/core/maths/Random.h"
#include "engine/core/strings/TextForm.h"
#include "engine/core/time/Clock.h"
#include "tools/preview/Preview.h"

#include <CLI/CLI.hpp>

namespace {

// Once set it stays set. main reads it after the recording.
std::atomic<bool> hasLoggedError = false;

// The parser keeps references to the options and writes to them only while parsing, so they must
// live until then.
void DeclareOptions(CLI::App& command, PreviewOptions& options) {
    using Text = const std::string&;
    command.add_option("template", options.Template, "A path in content/templates, without .xml");
    command.add_option("--scene", options.Scene, "A scene to show, or to put the template in");
    command.add_option("-o,--output", options.Output, "A .png or .mp4 file; build/shots/preview/<name>.png at first");
    command.add_option("--seconds", options.Seconds, "How long it runs before the picture; the length of a clip");
    command.add_option("--show", options.Shown, "Nodes to show");
    command.add_option("--hide", options.Hidden, "Nodes to hide");
    // The x becomes a blank, so "1280x720" is read as the vector "1280 720".
    command.add_option_function<std::string>(
        "--size", [&options](Text size) { options.Size = TextForm<Vec2>::Read(ReplaceAll(size, "x", " ")); },
        "In pixels: 1280x720");
    command.add_option_function<std::string>(
        "--eye", [&options](Text point) { options.Eye = TextForm<Vec3>::Read(point); }, "Moves the camera: \"x y z\"");
    command.add_option_function<std::string>(
        "--target", [&options](Text point) { options.Target = TextForm<Vec3>::Read(point); }, "What it looks at");
}

// Takes a copy, since it may fill in the output path. A template gives the file its name even if a
// scene is named too: "ui/Shop" goes to build/shots/preview/ui/Shop.png.
void Record(PreviewOptions options) {
    const std::string name = options.Template.empty() ? options.Scene : options.Template;
    if (name.empty()) {
        throw std::runtime_error("Name a template or a scene; see --help");
    }
    if (options.Output.empty()) {
        options.Output = "build/shots/preview/" + name + ".png";
    }
    // Both come before the Preview, whose constructor may already run a frame. From here time
    // moves only by the frames' steps, and the fixed seed repeats the same random numbers in each
    // run.
    Clock::MakeVirtual(Clock::UnixMilliseconds());
    Random::Seed(1);
    Preview preview(options);
    // Only .mp4 makes a clip. Other extensions are saved as a PNG picture.
    if (options.Output.extension() == ".mp4") {
        preview.SaveClip();
    } else {
        preview.SavePicture();
    }
    fmt::print("{}\n", options.Output.string());
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App command("Draws a template or a scene to a picture or a clip. Fails if an error was logged meanwhile.");
    PreviewOptions options;
    DeclareOptions(command, options);
    // Returns from main by itself on --help or on arguments that do not parse.
    CLI11_PARSE(command, argc, argv);

    Log::Observe([](LogLevel level, std::string_view) { hasLoggedError = hasLoggedError || level == LogLevel::Error; });
    Record(options);
    // The output has been written by now, even if the exit code reports a logged error.
    return hasLoggedError ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
