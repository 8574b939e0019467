/*
 * Runs one of three subcommands over a folder of level drawings: packing them into a document,
 * checking them, or redrawing them from the editors' store. The work is done in callbacks that run
 * inside app.parse, so whatever they throw ends up in the handlers at the bottom of main, which
 * turn it into a message and an exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/options.h"
#include "levels/level_check.h"
#include "levels/level_export.h"
#include "levels/level_pack.h"
#include "levels/star_rule.h"
#include "services/records/record_json.h"

int main(int argc, char** argv) {
    using namespace frelbix;
    CLI::App app("Works with the level drawings in assets/levels", "frelbix-levels");
    app.require_subcommand(1);

    // The callbacks capture these by reference and read them during parse, after the options have
    // been filled in.
    std::filesystem::path folder = "assets/levels", output;
    CLI::App* pack = app.add_subcommand("pack", "Write the game-init document");
    pack->add_option("folder", folder, "The drawings")->required()->check(CLI::ExistingDirectory);
    pack->add_option("output", output, "The file to write")->required();
    pack->callback([&] {
        const std::string document = PrintJson(PackLevels(folder));
        // Written aside and then renamed, so that a game started meanwhile, by a soak say, reads the old document
        // or the new one, never a part of one.
        const std::filesystem::path aside = output.string() + ".new";
        // std::endl flushes within the condition, so a write that fails only when flushed still
        // throws before the rename replaces the old document. The temporary stream is closed by
        // then too.
        if (!(std::ofstream(aside) << document << std::endl))
            throw std::runtime_error("cannot write " + aside.string());
        std::filesystem::rename(aside, output);
    });

    CLI::App* check =
        app.add_subcommand("check", "Refuse levels that cannot be played or won, or whose stars stray from their play");
    check->add_option("folder", folder, "The drawings")->check(CLI::ExistingDirectory)->capture_default_str();
    check->callback([&] {
        const Json document = PackLevels(folder);
        std::vector<std::string> faults = CheckLevels(document);
        // Joined to the other faults before anything is refused, so one run shows both kinds.
        std::ranges::move(CheckStarRule(folder, document), std::back_inserter(faults));
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
        if (!faults.empty()) throw std::runtime_error("the levels are refused");
        fmt::print("The levels are sound.\n");
    });

    std::filesystem::path dataFolder = DefaultDataFolder();
    CLI::App* exporting = app.add_subcommand("export", "Redraw the levels that were changed in the editors");
    exporting->add_option("folder", folder, "The drawings")->check(CLI::ExistingDirectory)->capture_default_str();
    exporting->add_option("--data-dir", dataFolder, "Where the editors keep their levels")->capture_default_str();
    exporting->callback([&] {
        const std::vector<std::filesystem::path> written = ExportLevels(dataFolder, folder);
        for (const std::filesystem::path& file : written) fmt::print("Wrote {}\n", file.string());
        if (written.empty()) fmt::print("No level has changed.\n");
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Error& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "frelbix-levels: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
