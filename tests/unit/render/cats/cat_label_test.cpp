// The text of a cat's label and its fallback when it does not fit.

#include <gtest/gtest.h>

#include <string>

#include "render/cats/cat_drawing.h"

namespace {

// One row of the table: the name, personality and state put on a Cat, and the whole label expected
// back from formatCatLabel.
struct LabelCase {
    std::string name;
    Personality personality;
    CatState state;
    std::string expected;
};

class CatLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(CatLabel, ReadsNamePersonalityAndState)
{
    const LabelCase& c = GetParam();
    Cat cat;
    // The Cat only borrows this pointer, which stays valid because GetParam hands back a reference
    // to the row that lives for the whole test.
    cat.name = c.name.c_str();
    cat.personality = c.personality;
    cat.state = c.state;
    // The buffer is exactly catLabelCapacity bytes, so the long-name rows below test the real
    // limit and not a larger one.
    char buffer[catLabelCapacity];
    EXPECT_EQ(std::string(formatCatLabel(cat, buffer)), c.expected);
}

// "<name> (Friendly) - IDLE" is the name plus 18 characters: 77 fill the 96
// bytes with the terminating zero, 78 do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatLabel,
    testing::Values(
        LabelCase{"Milo", Personality::friendly, CatState::idle, "Milo (Friendly) - IDLE"},
        LabelCase{"Oreo", Personality::shyTimid, CatState::walking, "Oreo (Shy & Timid) - WANDERING"},
        LabelCase{"Luna", Personality::playful, CatState::catnipJoy, "Luna (Playful) - CATNIP BLISS"},
        LabelCase{"Oliver", Personality::gluttonous, CatState::sheltering, "Oliver (Gluttonous) - SHELTERED"},
        LabelCase{"Nyx", Personality::shyTimid, CatState::perching, "Nyx (Shy & Timid) - PERCHED"},
        LabelCase{"", Personality::friendly, CatState::relieving, " (Friendly) - RELIEVING"},
        LabelCase{std::string(77, 'a'), Personality::friendly, CatState::idle, std::string(77, 'a') + " (Friendly) - IDLE"},
        LabelCase{std::string(78, 'a'), Personality::friendly, CatState::idle, "Cat"},
        LabelCase{std::string(300, 'a'), Personality::playful, CatState::pouncing, "Cat"}));

// The table is indexed by the CatState value, so its order must match the states' numbering from 0
// to catStateCount - 1.
TEST(CatLabel, EveryStateHasItsOwnText)
{
    const char* expected[catStateCount] = {"IDLE",      "WANDERING", "SITTING",  "SLEEPING",     "EATING",
                                           "DRINKING",  "PURRING",   "GROOMING", "RELIEVING",    "STALKING",
                                           "POUNCING",  "BATTING",   "FETCHING", "CATNIP BLISS", "SHELTERED",
                                           "PERCHED"};
    for (int tag = 0; tag < catStateCount; ++tag) {
        Cat cat;
        cat.name = "Hazel";
        // Each state is built from its number, so every state is checked, not only the ones in the
        // table above.
        cat.state = static_cast<CatState>(tag);
        char buffer[catLabelCapacity];
        // The personality is left as a new Cat has it, which the expected "Friendly" shows to be
        // the default.
        EXPECT_EQ(std::string(formatCatLabel(cat, buffer)), std::string("Hazel (Friendly) - ") + expected[tag]);
    }
}

TEST(CatLabel, ACatWithoutANameIsACat)
{
    Cat cat;
    // A null name is not formatted at all and falls back to the same "Cat" as a name too long to
    // fit.
    cat.name = nullptr;
    char buffer[catLabelCapacity];
    EXPECT_EQ(std::string(formatCatLabel(cat, buffer)), "Cat");
}

}   // namespace
