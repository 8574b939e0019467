/*
 * Turns a folder of JSON recipes into sound files and an index of them. The instruments are read
 * first, since scoring effects and tunes needs them. The scores then gather in one map keyed by
 * sound name, and the index is worked out against that map. Nothing is written until all recipes
 * are scored and all ids are resolved, so a bad recipe or id leaves the output folder untouched.
 * An error while recording can still stop the run with some files written.
 */
#include "sound/studio.h"

#include <fstream>
#include <map>

#include "sound/recipe_error.h"
#include "sound/score.h"
#include "sound/wav.h"

namespace frelbix::sound {
namespace {

namespace fs = std::filesystem;

using Scores = std::map<std::string, Score>;

// Returns what the callback returns, by value. The parsed document is a temporary that dies with
// the call, so the callback must not keep references into it.
template <typename Use>
auto WithJsonFile(const fs::path& path, Use use) {
    return Within(path.string(), [&] {
        std::ifstream file(path);
        // A stream that fails to open does not throw by itself; without this test the parser would
        // report a syntax error in an empty document.
        if (!file) throw RecipeError("cannot be read");
        return use(Json::parse(file));
    });
}

// Looks at direct children only, in an unspecified order, and throws if the folder does not exist.
// The order does not reach the output, as the scores end up in a sorted map.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    return paths;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check after it also catches a disk that fills
    // up at the end.
    file.close();
    if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

Scores ReadScores(const fs::path& recipes, const Orchestra& orchestra) {
    Scores scores;
    // Effects and tunes share one set of names because each name becomes a WAV file name: an
    // effect "win" and a tune win.json would both claim win.wav.
    const auto add = [&](const std::string& name, Score score) {
        if (!scores.emplace(name, std::move(score)).second) throw RecipeError("a second sound named '{}'", name);
    };
    for (const fs::path& path : JsonFilesIn(recipes / "effects")) {
        WithJsonFile(path, [&](const Json& effects) {
            for (const auto& entry : effects.items()) {
                add(entry.key(), Within(entry.key(), [&] { return ScoreEffect(entry.value(), orchestra); }));
            }
        });
    }
    for (const fs::path& path : JsonFilesIn(recipes / "tunes")) {
        // An effects file holds a sound under each key, but a tune file is one sound named after
        // the file.
        WithJsonFile(path, [&](const Json& tune) { add(path.stem().string(), ScoreTune(tune, orchestra)); });
    }
    return scores;
}

Json ListItems(const Json& ids, const Scores& scores) {
    Json items = Json::object();
    for (const auto& entry : ids.items()) {
        const auto name = entry.value().get<std::string>();
        // Several ids may name the same sound, and a sound without an id is still rendered.
        if (!scores.contains(name)) throw RecipeError("{}: unknown sound '{}'", entry.key(), name);
        const Score& score = scores.at(name);
        // The balance between sounds is already in the files, so each plays at full volume.
        items[entry.key()] = {{"file", name + ".wav"},
                              {"music", score.music},
                              {"loop", score.mastering.loopSeconds > 0},
                              {"volume", 1.0},
                              {"voices", score.voices}};
    }
    return items;
}

}  // namespace

void RenderRecipes(const fs::path& recipes, const fs::path& output) {
    const Orchestra orchestra =
        WithJsonFile(recipes / "instruments.json", [](const Json& instruments) { return Orchestra(instruments); });
    const Scores scores = ReadScores(recipes, orchestra);
    const Json items = WithJsonFile(recipes / "ids.json", [&](const Json& ids) { return ListItems(ids, scores); });

    fs::create_directories(output);
    for (const auto& entry : scores) {
        const Clip clip = Within(entry.first, [&] { return Record(entry.second); });
        WriteFile(output / (entry.first + ".wav"), EncodeWav(clip));
    }
    // Last, because the build takes this file as proof that the rest is there.
    WriteFile(output / "items.json", items.dump(2) + '\n');
}

}  // namespace frelbix::sound
