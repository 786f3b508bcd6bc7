#pragma once
// The shared enumerations of the world and their constant tables.

#include <cstdint>

enum class CatState : uint8_t {
    idle,
    walking,
    sitting,
    sleeping,
    eating,
    drinking,
    purring,
    grooming,
    relieving,
    stalking,
    pouncing,
    batting,
    fetching,
    catnipJoy,
    sheltering,
    perching,
};
inline constexpr int catStateCount = 16;

// Seconds a state lasts when it is entered without a duration of its own.
inline constexpr float catStateDefaultDurations[catStateCount] = {
    3.5f, 4.0f, 5.0f, 10.0f, 6.0f, 5.0f, 2.5f, 4.5f,
    4.0f, 3.0f, 0.8f, 2.0f, 3.5f, 7.0f, 12.0f, 10.0f,
};

enum class Personality : uint8_t { friendly, playful, shyTimid, gluttonous };
inline constexpr int personalityCount = 4;

// How a personality shapes a cat: walking speed, appetite, play and trust.
struct PersonalityFactors {
    float speed;
    float appetite;
    float playfulness;
    float sociability;
};

inline constexpr PersonalityFactors personalityFactors[personalityCount] = {
    {1.0f, 1.0f, 1.1f, 1.35f},
    {1.25f, 1.1f, 1.6f, 1.15f},
    {0.9f, 0.85f, 0.75f, 0.7f},
    {0.85f, 1.5f, 0.9f, 1.1f},
};

enum class Coat : uint8_t { orangeTabby, brownTabby, tuxedo, calico, black };

// Where on a cat's body a petting stroke landed.
enum class PetZone : uint8_t { frontLow, frontHigh, backHigh, backLow };

enum class Location : uint8_t { garden, school, station, harbor, rooftop, bookshop };
inline constexpr int locationCount = 6;

inline constexpr const char* locationDisplayNames[locationCount] = {
    "Public Garden",     "The School",        "Train Station",
    "Fisherman's Harbor", "The Rooftop Alley", "Cozy Bookshop Porch",
};

enum class Weather : uint8_t { clear, rain, snow };
inline constexpr int weatherCount = 3;
inline constexpr const char* weatherDisplayNames[weatherCount] = {"Clear", "Rain", "Snow"};

enum class DayPhase : uint8_t { dawn, day, dusk, night };
inline constexpr int dayPhaseCount = 4;
inline constexpr const char* dayPhaseDisplayNames[dayPhaseCount] = {"Dawn", "Day", "Dusk", "Night"};

// The hour that goes with a phase whenever the player picks the phase.
inline constexpr float dayPhaseHours[dayPhaseCount] = {6.5f, 12.5f, 18.5f, 23.0f};

// `automatic` follows the real month; it has no name of its own, since the
// effective season's name is what is shown.
enum class SeasonSetting : uint8_t { automatic, spring, summer, autumn, winter };
inline constexpr int seasonSettingCount = 5;
inline constexpr const char* seasonDisplayNames[seasonSettingCount] = {
    "", "Spring", "Summer", "Autumn", "Winter",
};

// A constant table is indexed by an enumeration's tag.
template <typename Enum>
constexpr int tagOf(Enum value)
{
    return static_cast<int>(value);
}
