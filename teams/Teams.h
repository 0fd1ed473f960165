// Builds the nation catalogue once per run and selects the user's team and the opponent from it.
#pragma once

#include <optional>
#include <string_view>

#include "records/TeamSelection.h"

class Teams {
public:
    static constexpr int kCatalogueSize = 21;
    static constexpr int kLeagueTallySize = 20;

    // Rating levels 3 and 1; level 2 is 1.0 for every rating. A smaller kick value is the
    // better kicker, because it scales the wind and the aim error.
    float highStrength = 1.2f;
    float lowStrength = 0.8f;
    float highSpeed = 1.1f;
    float lowSpeed = 0.85f;
    float highKick = 0.8f;
    float lowKick = 1.2f;

    // At creation: the start-up pair and Lions score. Before the first frame: the catalogue
    // and the tallies. Both run once per run; later calls do nothing, so a second `Teams`
    // can neither reset a competition in progress nor append a second catalogue.
    void Awake();
    void Start();
    static bool IsBuilt() { return isBuilt; }
    // Runs a Teams' start-up once for the run, wherever the run begins.
    static void BuildCatalogue();

    // Copy catalogue entry `number` into the user's or the opponent's fields.
    static void SelectTeam(int number);
    static void SelectOpponent(int number);
    // The opponent's eight catalogue fields without `enemyNumber` (the full-time "load opponent").
    static void LoadOpponent(int number);

    // The second kit of the nation with this code; none for a code the catalogue lacks.
    static std::optional<eng::Color32> ChangeKit(std::string_view code);

    // Back to the state at launch: start-up pair, empty catalogue, not yet built.
    static void ResetRecord();

private:
    static inline bool isBuilt = false;

    void AppendRatings(int strengthLevel, int speedLevel, int kickLevel) const;
};
