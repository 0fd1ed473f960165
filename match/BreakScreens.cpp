#include "match/BreakScreens.h"

#include <algorithm>
#include <charconv>

#include "effects/SpecialEffectsHelper.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/AutoFade.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/KeptCompetition.h"
#include "teams/MatchKits.h"
#include "teams/ListIndex.h"

namespace {

constexpr const char* kAdBreakNote = "\nWe'll be right back after\nthe short ad break!";
constexpr const char* kHalfTimePrompt = "PLAY 2ND HALF\nAfter the break";
// The half-time button keeps a thumb's room round its two lines.
constexpr int kHalfTimeButtonCharacters = 16;
constexpr int kHalfTimeButtonLines = 3;
// How many world units the HUD's smallest text stands tall in a phone's view: 22 px at 540 wide.
constexpr float kPhoneTextUnits = 22.f / (540.f / tryvaro::pitch::kViewWidth);

using Counts = MatchStats::Counts;

// The match's figures on the full-time card: each side's count, or made out of attempted.
struct FigureSource {
    const char* name;
    int32_t Counts::*ours;
    int32_t Counts::*theirs;
    int32_t Counts::*oursOutOf = nullptr;
    int32_t Counts::*theirsOutOf = nullptr;
};
constexpr std::array<FigureSource, 4> kFigures{{
    {"TRIES", &Counts::tries, &Counts::triesEnemy},
    {"CONVERSIONS", &Counts::conversionsMade, &Counts::conversionsMadeEnemy, &Counts::conversionsAttempted,
     &Counts::conversionsAttemptedEnemy},
    {"TACKLES", &Counts::tackles, &Counts::tacklesEnemy},
    {"PASSES", &Counts::passes, &Counts::passesEnemy},
}};

void AppendNumber(std::string& text, int32_t number) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, result.ptr);
}

void SetFigure(std::string& text, const Counts& counts, int32_t Counts::*count, int32_t Counts::*outOf) {
    text.clear();
    AppendNumber(text, counts.*count);
    if (!outOf) return;
    text.push_back('/');
    AppendNumber(text, counts.*outOf);
}

bool IsLeague(const CompetitionState& c) { return c.is6Nat || c.isRC; }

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
    for (size_t i = 0; i < figures_.size(); ++i) figures_[i].name = kFigures[i].name;
}

void BreakScreens::OnGUI() {
    if (controller_->timer > 1 || !controller_->isOkToEnd) return;
    if (controller_->isGameEnd)
        DrawFullTime();
    else if (!Match().isHalfTime)
        DrawHalfTime();
}

void BreakScreens::NoteBreakScore() {
    breakScore_ = std::to_string(Match().score) + " - " + std::to_string(Match().scoreEnemy);
}

TeamChip BreakScreens::OurChip() const { return {Selection().teamName, MatchKits::TeamShirt()}; }

// The opponent just played: by full time the record names the next one.
TeamChip BreakScreens::TheirChip() const { return {hud_->guiEnemyName, PlayedOpponent().colour}; }

// --- half time --------------------------------------------------------------------------------

void BreakScreens::DrawHalfTime() {
    if (!blowOnce) {
        GameManager::Whistle();
        HalfTimeRecord() = {true, Match().score, Match().scoreEnemy};
        NoteBreakScore();
        blowOnce = true;
    }
    const HudGeometry& at = hud_->Layout();
    auto& gui = engine().gui;
    // One card, on the full-time card's face: its band, and under it the way on in gold, in the
    // middle of the screen where the layout puts it, below the score line and clock, which stay in view.
    const int font = at.Readable(at.FontAdjusted(0.04f));
    const FullTimeCard card(at, cardLook);
    const eng::Vec2 size = HudGeometry::TextBox(kHalfTimeButtonCharacters, kHalfTimeButtonLines, font);
    const eng::Vec2 middle = at.centreButton.Center();
    const FullTimeCard::HalfTimeParts parts =
        card.HalfTime({middle.x - size.x * 0.5f, middle.y - size.y * 0.5f, size.x, size.y}, at.topRightLabel);
    gui.Label(parts.face, "", hud_->ftSkin->button);
    card.DrawBand(gui, parts.band, "HALF TIME", OurChip(), TheirChip(), breakScore_);
    wayOnSkin_ = *hud_->ftSkin;
    wayOnSkin_.button.background.fill = wayOnSkin_.button.background.border = cardLook.gold;
    wayOnSkin_.button.background.pressedFill = cardLook.gold * eng::Color(0.85f, 0.85f, 0.85f, 1);
    wayOnSkin_.button.textColor = wayOnSkin_.button.pressedTextColor = cardLook.goldInk;
    wayOnSkin_.button.fontSize = font;
    wayOnSkin_.button.fitInside = parts.button;
    hud_->UseSkin(&wayOnSkin_);
    if (gui.Button(parts.button, kHalfTimePrompt, kSecondHalfButton)) AutoFade::FadeTo(engine(), "loading");
}

// --- full time --------------------------------------------------------------------------------

// The card is the button: a press anywhere on it goes on.
void BreakScreens::DrawFullTime() {
    if (!blowOnce) BlowFinalWhistle();
    if (loadAdOnce) return;
    RefreshFigures();
    if (IsFinalTableDue() && tableText_.empty()) tableText_ = Competitions::LeagueTableText();
    const FullTimeCard::Content content = CardContent();
    const FullTimeCard card(hud_->Layout(), cardLook, content);
    const eng::Rect rect = card.Place();
    auto& gui = engine().gui;
    hud_->UseSkin(hud_->ftSkin);
    if (gui.Button(rect, "", kFullTimeButton)) {
        RouteFullTimePress();
        return;  // what it leads to shows from the next frame
    }
    if (!celebrated_ && content.ending == FullTime::Ending::Champions) Celebrate(rect);
    card.Draw(gui, rect);
}

void BreakScreens::BlowFinalWhistle() {
    GameManager::Whistle();
    NoteBreakScore();
    RunFullTimeBookkeeping();
    BuildMatchdayText();
    whistleAt_ = engine().time.time;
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

// The other results of a league matchday, each side in its colour: one line in the Rugby
// Championship, two in the Six Nations.
void BreakScreens::BuildMatchdayText() {
    const CompetitionState& c = Competition();
    matchdayText_.clear();
    if (!IsLeague(c)) return;
    const FullTime& day = bookkeeping;
    matchdayText_.append("<color=#");
    AppendResult(day.scoreColor1, MatchdayName(0), day.score61, day.scoreColor2, day.score62, MatchdayName(1));
    matchdayText_.append("</color>");
    if (!c.is6Nat) return;
    matchdayText_.append("\n<color=#");
    AppendResult(day.scoreColor3, MatchdayName(2), day.score63, day.scoreColor4, day.score64, MatchdayName(3));
    matchdayText_.append("</color>");
}

// colourA "ff>" nameA pointsA "</color> - <color=#" colourB "ff>" pointsB nameB
void BreakScreens::AppendResult(const std::string& colourA, const std::string& nameA, int32_t pointsA,
                                const std::string& colourB, int32_t pointsB, const std::string& nameB) {
    matchdayText_.append(colourA).append("ff>").append(nameA).append(" ");
    AppendNumber(matchdayText_, pointsA);
    matchdayText_.append("</color> - <color=#").append(colourB).append("ff>");
    AppendNumber(matchdayText_, pointsB);
    matchdayText_.append(" ").append(nameB);
}

const std::string& BreakScreens::MatchdayName(int entry) const {
    static const std::string kNone;
    const std::vector<int32_t>& teams = bookkeeping.tourn6Team;
    const std::vector<std::string>& names = Selection().tournName;
    if (!ListIndex::Valid(teams, entry)) return kNone;
    const int32_t nation = teams[static_cast<size_t>(entry)];
    return ListIndex::Valid(names, nation) ? names[static_cast<size_t>(nation)] : kNone;
}

// The figures follow the counts, which the last frame of play may still add to; rebuilt only
// when they change, so that drawing the card does not touch the heap.
void BreakScreens::RefreshFigures() {
    const Counts& counts = MatchStats::counts;
    if (figuresBuilt_ && counts == figuresOf_) return;
    for (size_t i = 0; i < figures_.size(); ++i) {
        SetFigure(figures_[i].ours, counts, kFigures[i].ours, kFigures[i].oursOutOf);
        SetFigure(figures_[i].theirs, counts, kFigures[i].theirs, kFigures[i].theirsOutOf);
    }
    figuresOf_ = counts;
    figuresBuilt_ = true;
}

FullTimeCard::Content BreakScreens::CardContent() const {
    const HudGeometry& at = hud_->Layout();
    FullTimeCard::Content c;
    if (IsFinalTableDue()) {
        c.title = kFinalTable;
        c.table = tableText_;
        c.tableFont = at.Readable(at.FontAdjusted(0.0325f));
        c.tableMarkedRow = Competitions::LeagueTableLine(Selection().teamNumber);
        return c;
    }
    c.title = "FULL TIME";
    c.team = OurChip();
    c.opponent = TheirChip();
    c.score = breakScore_;
    c.ending = bookkeeping.ending;
    c.stagePlayed = bookkeeping.stagePlayed;
    c.figures = figures_;
    c.matchday = matchdayText_;
    c.matchdayFont = at.Readable(at.scoreSize);
    c.message = TrimmedLines(fullTime);
    c.nextFixture = ftText2;
    c.seconds = static_cast<float>(engine().time.time - whistleAt_);
    return c;
}

// Confetti bursts from along the card's top edge and rains down round it.
void BreakScreens::Celebrate(const eng::Rect& card) {
    celebrated_ = true;
    SpecialEffectsHelper* effects = SpecialEffectsHelper::Instance.get();
    const auto* camera = gameObject().GetComponent<eng::Camera>();
    if (!effects || !camera) return;
    const HudGeometry& at = hud_->Layout();
    // As large beside the card on every screen as on a phone's, whatever the view's zoom.
    const float scale = static_cast<float>(at.SmallestText()) / camera->PixelsPerUnit() / kPhoneTextUnits;
    const eng::ParticleBurst confetti = SpecialEffectsHelper::Confetti(scale);
    for (float x : {card.x, card.x + card.width * 0.5f, card.x + card.width}) {
        const eng::Vec2 from = camera->ScreenToWorld({x, at.height - card.y});
        effects->instantiate(confetti, {from.x, from.y, SpecialEffectsHelper::kConfettiDepth});
    }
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

