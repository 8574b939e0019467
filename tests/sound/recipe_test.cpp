/*
 * Tests the way from a JSON recipe to sound: ScoreEffect or ScoreTune checks the recipe against
 * the orchestra and makes a score, Record renders it to a clip, and EncodeWav turns that into
 * bytes. Each test starts from a good recipe, and With changes one field of a copy, so a failure
 * can come only from that change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sound/recipe_error.h"
#include "sound/score.h"
#include "sound/wav.h"

namespace frelbix::sound {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RecipeTest : public testing::Test {
protected:
    const Orchestra orchestra{Json::parse(R"({
        "sine": {"partials": [[1, 1]], "sustain": 1, "release": 0.3},
        "hiss": {"noise": 1}})")};
    const Json effect = Json::parse(R"({"layers": [{"play": "sine", "notes": "A4", "step": 1}]})");
    const Json tune = Json::parse(R"({
        "tempo": 120, "stepsPerBar": 4, "loop": true,
        "themes": {"A": {"chords": "C | F#m", "melody": "E5:4 | r:2 Bb4:2"}},
        "parts": {"lead": {"play": "sine"}, "bass": {"play": "sine", "pattern": "1:2 3':2", "lowest": "E2"}},
        "form": ["A lead", "A bass"]})");
};

struct Mistake {
    const char* field;
    Json value;
    const char* message;
};

Json With(Json recipe, const char* field, const Json& value) {
    // A pointer to a field that is not there creates it, which is how the misspelt 'gian' and the
    // effect's loudness get in.
    recipe[Json::json_pointer(field)] = value;
    return recipe;
}

TEST_F(RecipeTest, AnEffectHasThePitchAndLoudnessAskedFor) {
    const Clip clip = Record(ScoreEffect(With(effect, "/loudness", -26), orchestra));
    int cycles = 0;
    // Counts the falls through zero in the first second. A pure sine has one in each cycle, and A4
    // is 440 Hz.
    for (std::size_t i = 1; i < ToFrames(1); ++i) cycles += clip.at(i - 1).left > 0 && clip.at(i).left <= 0;
    EXPECT_EQ(cycles, 440);
    // A sine's peak is the square root of 2 times its RMS level: -26 dB is about 0.050, so the
    // peak is about 0.071.
    EXPECT_NEAR(Peak(clip), std::sqrt(2) * std::pow(10, -26.0 / 20), 0.003);
}

TEST_F(RecipeTest, PatternsFollowTheChordsAndSectionsFollowEachOther) {
    const Score score = ScoreTune(tune, orchestra);
    std::vector<double> starts, pitches;
    for (const Note& note : score.notes) {
        starts.push_back(note.start);
        pitches.push_back(note.pitch);
    }
    // A step lasts 0.25 seconds and a bar 1. Bb4 follows a rest of two steps in bar 2, so it
    // starts at 1.5; the bass section starts at 2.
    EXPECT_THAT(starts, ElementsAre(0, 1.5, 2, 2.5, 3, 3.5));
    // Each bass degree takes its lowest pitch from E2 (40) up, and the mark ' adds an octave: the
    // third of C is 40 + 12 = 52, that of F#m 45 + 12 = 57.
    EXPECT_THAT(pitches, ElementsAre(76, 70, 48, 52, 42, 57));
    // The last note's release of 0.3 seconds must not lengthen a tune that loops.
    EXPECT_EQ(Record(score).size(), ToFrames(4));
}

TEST_F(RecipeTest, NoiseIsTheSameOnEveryRender) {
    const Score score = ScoreEffect(With(effect, "/layers/0/play", "hiss"), orchestra);
    EXPECT_TRUE(EncodeWav(Record(score)) == EncodeWav(Record(score)));
}

TEST_F(RecipeTest, MistakesInAnEffectAreNamed) {
    const Mistake mistakes[] = {
        {"/layers/0/play", "tuba", "layer 1: unknown instrument 'tuba'"},
        {"/layers/0/notes", "C4 H4", "bad note 'H4'"},
        {"/layers/0/notes", "C4:0", "bad length in 'C4:0'"},
        {"/layers/0/gian", 1, "unknown field 'gian'"},
        {"/layers/0/at", -1, "'at' must be from 0 to 10"},
        {"/layers/0/gain", 0, "silent"},
    };
    for (const Mistake& mistake : mistakes) {
        EXPECT_THAT([&] { Record(ScoreEffect(With(effect, mistake.field, mistake.value), orchestra)); },
                    ThrowsMessage<RecipeError>(HasSubstr(mistake.message)));
    }
}

TEST_F(RecipeTest, MistakesInATuneAreNamed) {
    // Messages count from 1, so /form/1 is reported as section 2.
    const Mistake mistakes[] = {
        {"/themes/A/melody", "C4:4 | C4:3", "theme A: melody: bar 2 has 3"},
        {"/themes/A/chords", "C", "bars of chords under 2"},
        {"/themes/A/chords", "C | Fx", "bad chord 'Fx'"},
        {"/parts/bass/pattern", "2:4", "bad chord degree '2'"},
        {"/form/1", "B lead", "section 2: unknown theme 'B'"},
        {"/form/1", "A drums", "unknown part 'drums'"},
    };
    for (const Mistake& mistake : mistakes) {
        EXPECT_THAT([&] { ScoreTune(With(tune, mistake.field, mistake.value), orchestra); },
                    ThrowsMessage<RecipeError>(HasSubstr(mistake.message)));
    }
}

}  // namespace
}  // namespace frelbix::sound
