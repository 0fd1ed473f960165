#include "match/BreakScreens.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/AutoFade.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/KeptCompetition.h"
#include "teams/KitColours.h"
#include "teams/MatchKits.h"
#include "teams/ListIndex.h"

namespace {

constexpr const char* kAdBreakNote = "\nWe'll be right back after\nthe short ad break!";
constexpr const char* kHalfTimePrompt = "PLAY 2ND HALF\nAfter the break";

void AppendNumber(std::string& text, int32_t number) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, result.ptr);
}

bool IsLeague(const CompetitionState& c) { return c.is6Nat || c.isRC; }

eng::Rect Enclosing(const eng::Rect& a, const eng::Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

BreakScreens* BreakScreens::Current() { return GameManager::CurrentPart<BreakScreens>(); }

void BreakScreens::Start() {
    controller_ = gameObject().GetComponent<GameManager>();
    hud_ = gameObject().GetComponent<MatchHud>();
    if (!controller_ || !hud_) {
        // The screens show the controller's result in the HUD's layout: without both there is none.
        eng::Log::Error("BreakScreens: no GameManager and MatchHud beside it");
        SetEnabled(false);
        return;
    }
    ftText2.clear();
    fullTime = Competition().isTourn ? "" : kAdBreakNote;
}

void BreakScreens::OnGUI() {
    if (controller_->timer > 1 || !controller_->isOkToEnd) return;
    if (controller_->isGameEnd)
        DrawFullTime();
    else if (!Match().isHalfTime)
        DrawHalfTime();
}

// --- half time --------------------------------------------------------------------------------

void BreakScreens::DrawHalfTime() {
    if (!blowOnce) {
        GameManager::Whistle();
        HalfTimeRecord() = {true, Match().score, Match().scoreEnemy};
        NoteBreakScore();
        blowOnce = true;
    }
    eng::GuiSkin& skin = hud_->UseSkin(hud_->customSkin);
    const HudGeometry& at = hud_->Layout();
    // The card stands just above the button.
    const float height = BreakCardHeight();
    const eng::Rect& button = at.centreButton;
    DrawBreakCard({button.x, button.y - at.buttonHeight * 0.06f - height, button.width, height}, "HALF TIME");
    skin.button.fontSize = at.FontAdjusted(0.04f);
    if (engine().gui.Button(at.centreButton, kHalfTimePrompt, kSecondHalfButton)) AutoFade::FadeTo(engine(), "loading");
}

float BreakScreens::BreakCardHeight() const { return hud_->Layout().buttonHeight * 0.36f; }

void BreakScreens::NoteBreakScore() {
    breakScore_ = std::to_string(Match().score) + " - " + std::to_string(Match().scoreEnemy);
}

void BreakScreens::DrawBreakCard(const eng::Rect& card, std::string_view title) {
    auto& gui = engine().gui;
    const HudGeometry& at = hud_->Layout();
    const float height = card.height;
    gui.Box(card, "");
    const float pad = height * 0.14f, chipWidth = card.width * 0.24f;
    const TeamSelection& teams = Selection();
    DrawTeamChip({card.x + pad, card.y + pad, chipWidth, height - 2 * pad}, MatchKits::TeamShirt(), teams.teamName);
    const eng::Rect opponentChip{card.x + card.width - pad - chipWidth, card.y + pad, chipWidth, height - 2 * pad};
    DrawTeamChip(opponentChip, PlayedOpponent().colour, hud_->guiEnemyName);
    eng::GuiStyle heading = gui.skin->box;
    heading.background = {};
    heading.fontSize = at.FontAdjusted(0.024f);
    const float middle = card.width - 2 * (pad + chipWidth);
    gui.Label({card.x + pad + chipWidth, card.y + pad * 0.5f, middle, height * 0.3f}, title, heading);
    eng::GuiStyle score = gui.skin->label;
    score.fontSize = at.FontAdjusted(0.05f);
    gui.Label({card.x + pad + chipWidth, card.y + height * 0.36f, middle, height * 0.62f}, breakScore_, score);
}

void BreakScreens::DrawTeamChip(const eng::Rect& rect, eng::Color32 colour, const std::string& code) {
    auto& gui = engine().gui;
    eng::GuiStyle chip = gui.skin->label;
    const eng::Color fill = colour.ToColor().WithAlpha(1);  // catalogue colours carry no alpha
    const eng::Color rim = KitColours::Contrasting(colour).WithAlpha(0.8f);
    chip.background = {fill, fill, rim, 2, 0.22f, eng::Color(0, 0, 0, 0.3f)};
    chip.textColor = KitColours::Contrasting(colour);
    chip.richText = false;
    chip.fontSize = hud_->Layout().FontAdjusted(0.032f);
    gui.Label(rect, code, chip);
}

// --- full time --------------------------------------------------------------------------------

void BreakScreens::DrawFullTime() {
    if (!blowOnce) BlowFinalWhistle();
    const HudGeometry& at = hud_->Layout();
    eng::GuiSkin& skin = hud_->UseSkin(hud_->ftSkin);
    skin.button.fontSize = at.FontAdjusted(0.04f);
    BuildFtText();
    if (loadAdOnce) return;
    // The card sits across the top of the button, and the caption is centred in the room below it.
    const float inset = at.buttonHeight * 0.06f, height = BreakCardHeight();
    const bool withCard = !ftText.empty();
    skin.button.contentOffset = {0, withCard ? (inset + height) * 0.5f : 0};
    ftCaption_.clear();
    ftCaption_.append(ftText).append(fullTime).append(ftText2);
    if (engine().gui.Button(at.ftButton, ftCaption_, kFullTimeButton)) RouteFullTimePress();
    skin.button.contentOffset = {};
    if (loadAdOnce) return;
    if (IsFinalTableDue()) DrawFinalTable();
    if (withCard && !ftText.empty()) {
        hud_->UseSkin(hud_->customSkin);
        const eng::Rect& button = at.ftButton;
        DrawBreakCard({button.x + inset, button.y + inset, button.width - 2 * inset, height}, "FULL TIME");
    }
}

void BreakScreens::BlowFinalWhistle() {
    GameManager::Whistle();
    NoteBreakScore();
    RunFullTimeBookkeeping();
    blowOnce = true;
}

void BreakScreens::RunFullTimeBookkeeping() {
    FullTime& book = bookkeeping;
    book.score = Match().score;
    book.scoreEnemy = Match().scoreEnemy;
    book.scoreColorTeam = hud_->scoreColorTeam;
    book.scoreColorEnemy = hud_->scoreColorEnemy;
    book.guiEnemyName = hud_->guiEnemyName;
    book.fullTime = fullTime;
    book.ftText2 = ftText2;
    book.Run();
    KeptCompetition::Keep(engine().settings);
    fullTime = book.fullTime;
    ftText2 = book.ftText2;
    nat6Tap = 0;
}

// Rebuilt in place on every pass, so that drawing the screen does not touch the heap.
void BreakScreens::BuildFtText() {
    const CompetitionState& c = Competition();
    ftText.clear();
    const bool league = IsLeague(c);
    if (league && c.isMenu && nat6Tap >= 1) return;
    ftText.append(league ? "\n\nFULL TIME\n<color=#" : "\nFULL TIME\n<color=#");
    AppendResult(hud_->scoreColorTeam, Selection().teamName, Match().score, hud_->scoreColorEnemy, Match().scoreEnemy,
                 hud_->guiEnemyName);
    ftText.append("</color>\n");
    if (!league) return;
    const FullTime& day = bookkeeping;
    ftText.append("<size=");
    AppendNumber(ftText, hud_->Layout().scoreSize);
    ftText.append("><color=#");
    AppendResult(day.scoreColor1, MatchdayName(0), day.score61, day.scoreColor2, day.score62, MatchdayName(1));
    ftText.append("</color>");
    if (c.is6Nat) {
        ftText.append("\n<color=#");
        AppendResult(day.scoreColor3, MatchdayName(2), day.score63, day.scoreColor4, day.score64, MatchdayName(3));
        ftText.append("</color>");
    }
    ftText.append("</size>");
}

// colourA "ff>" nameA pointsA "</color> - <color=#" colourB "ff>" pointsB nameB
void BreakScreens::AppendResult(const std::string& colourA, const std::string& nameA, int32_t pointsA,
                                const std::string& colourB, int32_t pointsB, const std::string& nameB) {
    ftText.append(colourA).append("ff>").append(nameA).append(" ");
    AppendNumber(ftText, pointsA);
    ftText.append("</color> - <color=#").append(colourB).append("ff>");
    AppendNumber(ftText, pointsB);
    ftText.append(" ").append(nameB);
}

const std::string& BreakScreens::MatchdayName(int entry) const {
    static const std::string kNone;
    const std::vector<int32_t>& teams = bookkeeping.tourn6Team;
    const std::vector<std::string>& names = Selection().tournName;
    if (!ListIndex::Valid(teams, entry)) return kNone;
    const int32_t nation = teams[static_cast<size_t>(entry)];
    return ListIndex::Valid(names, nation) ? names[static_cast<size_t>(nation)] : kNone;
}

void BreakScreens::RouteFullTimePress() {
    ++nat6Tap;
    const CompetitionState& c = Competition();
    if (c.isTourn && c.isMenu) {
        // The path has ended: no ad break.
        AutoFade::LoadAtOnce(engine(), "menu");
    } else if (IsLeague(c) && c.isMenu) {
        // The first press makes way for the final table, the next one leaves.
        if (nat6Tap == 1) {
            ftText.clear();
            fullTime.clear();
            ftText2.clear();
        } else {
            AutoFade::LoadAtOnce(engine(), "menu");
        }
    } else {
        loadAdOnce = true;
        AutoFade::FadeTo(engine(), "loading");
    }
}

bool BreakScreens::IsFinalTableDue() const {
    const CompetitionState& c = Competition();
    return IsLeague(c) && c.isMenu && nat6Tap == 1;
}

void BreakScreens::DrawFinalTable() {
    if (tableRows_.empty()) BuildFinalTableRows();
    auto& gui = engine().gui;
    const HudGeometry& at = hud_->Layout();
    eng::GuiStyle style = gui.skin->label;
    style.fontSize = at.FontAdjusted(0.0325f);
    style.alignment = eng::TextAnchor::MiddleLeft;
    // The header line, then one row per nation in table order.
    const std::array<const eng::Rect*, 7> lines{&at.table1, &at.table2, &at.table3, &at.table4,
                                                &at.table5, &at.table6, &at.table7};
    const size_t count = std::min(tableRows_.size(), lines.size());
    // On tall screens the rows reach below the button, so a backing joins them to it.
    eng::Rect backing = at.ftButton;
    for (size_t i = 0; i < count; ++i) backing = Enclosing(backing, *lines[i]);
    gui.Box(backing, "");
    const int usersLine = Competitions::LeagueTableLine(Selection().teamNumber);
    for (size_t i = 0; i < count; ++i) {
        style.markedLine = static_cast<int>(i) == usersLine ? 0 : -1;
        gui.Label(*lines[i], tableRows_[i], style);
    }
}

// The menu's league table text, one line to each rectangle.
void BreakScreens::BuildFinalTableRows() {
    const std::string table = Competitions::LeagueTableText();
    size_t start = 0;
    while (start <= table.size()) {
        const size_t end = std::min(table.find('\n', start), table.size());
        tableRows_.push_back(table.substr(start, end - start));
        start = end + 1;
    }
}
