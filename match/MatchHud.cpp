#include "match/MatchHud.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/AutoFade.h"
#include "input/SteeringButtons.h"
#include "match/GameManager.h"
#include "match/PopIn.h"
#include "teams/MatchKits.h"

namespace {

// The scorebug's two rows, as shares of its backing's height from the top.
constexpr float kScoreRow = 0.3f;
constexpr float kClockRow = 0.74f;
// The room kept between the scorebug's texts and the edge of its backing, as a share of its height.
constexpr float kScorebugMargin = 0.1f;
// The gap the half label keeps from the clock, in its own font's size.
constexpr float kHalfApart = 0.65f;
// What a message keeps clear of, in world units round each: the ball with room to follow it, a
// runner with its marker circle, and the width of a kick's flight at goal. Covering the ball or
// the kick's path is worse than covering a runner.
constexpr float kBallClearUnits = 1.1f;
constexpr float kRunnerClearUnits = 0.8f;
constexpr float kKickLineUnits = 0.7f;
constexpr int kBallWeight = 4;
constexpr int kRunnerWeight = 1;
constexpr int kHudWeight = 8;  // the HUD's own corners, which messages must never hide
constexpr const char* kRunnerTags[] = {"teamPlayer", "teamEnemy"};
// Hints wrap where a line would run past their box; a wrapped line ends short of the edge by
// up to a word, so it is counted as filling this share of it.
constexpr float kWrappedLineFill = 0.9f;
// The gap between two hints of a pair, in their font size.
constexpr float kHintGap = 0.3f;
// A pair of hints in one column as wide as the room allows, failing that in a half or a third of
// it, where they wrap.
constexpr float kHintColumns[] = {1, 0.5f, 0.34f, 0.25f};
constexpr const char* kPassHint = "TAP ANOTHER PLAYER TO PASS";
constexpr const char* kSidewaysHint = "HOLD EITHER RED BUTTON TO MOVE SIDEWAYS";
constexpr const char* kTackleHint = "TAP ANYWHERE TO ATTEMPT A TACKLE";
constexpr const char* kTackleWhenHint = "WHEN PLAYER CIRCLE IS RED";
constexpr const char* kConversionHint = "SWIPE BETWEEN THE TWO UPRIGHT POSTS TO KICK";
constexpr const char* kWindHint = "WATCH CORNER FLAGS TO ADJUST FOR THE WIND DIRECTION & STRENGTH";
constexpr const char* kStartPrompt = "TAP HERE\nTO START";
constexpr const char* kKickOffPrompt = "\n\n\n\nTAP OPPONENT TO RESTART";
// The prompt's words, without the line breaks that stand them low in a box.
constexpr std::string_view kKickOffWords =
    std::string_view(kKickOffPrompt).substr(std::string_view(kKickOffPrompt).find_first_not_of('\n'));
constexpr const char* kGoalMessage = "GOAL! +2";
constexpr const char* kMissMessage = "MISSED!";
constexpr const char* kAttackSuffix = " ATTACK";
// A conversion's result stays up while the camera glides to the kick-off, then makes way for
// the kick-off prompt.
constexpr float kResultSeconds = 1.8f;
// The kick-off button keeps a thumb's room round its two lines.
constexpr int kStartButtonCharacters = 10;
constexpr int kStartButtonLines = 2;
// Under a kick-off message: the chevrons, then the team's chip, in the chip's font size.
constexpr float kCueChevronsHeight = 1.5f;
constexpr float kCueChipHeight = 1.5f;
constexpr float kCueGap = 0.3f;
constexpr int kCueChevrons = 3;
const eng::Color kCueGold{1.0f, 0.8f, 0.25f, 1};
const eng::Color kCueShade{0, 0, 0, 0.35f};

// The knock-out stage a tournament-path match number stands for; null for pool matches.
const char* StageTitle(int32_t matchNumber) {
    switch (matchNumber) {
        case 4: return "QUARTERFINAL";
        case 5: return "SEMIFINAL";
        case 6: return "THE FINAL";
        default: return nullptr;
    }
}

// Lines `text` takes, wrapped in a box whose text is `innerWidth` wide.
int WrappedLines(const char* text, float innerWidth, int fontSize) {
    const float width = static_cast<float>(std::strlen(text)) * HudGeometry::kCapitalWidth * static_cast<float>(fontSize);
    if (width <= innerWidth) return 1;
    return static_cast<int>(std::ceil(width / (innerWidth * kWrappedLineFill)));
}

// The height of `text` as a hint of `fontSize` in a box `width` wide, wrapped.
float HintHeight(const char* text, float width, int fontSize) {
    const float margin = static_cast<float>(fontSize);  // half a letter each side, as TextBox keeps
    return HudGeometry::TextBox(0, WrappedLines(text, width - margin, fontSize), fontSize).y;
}

eng::Vec2 Middle(const eng::Rect& a, const eng::Rect& b) { return (a.Center() + b.Center()) * 0.5f; }

}  // namespace

MatchHud* MatchHud::Current() { return GameManager::CurrentPart<MatchHud>(); }

// --- set-up before the first frame ------------------------------------------------------------

void MatchHud::Awake() {
    controller_ = gameObject().GetComponent<GameManager>();
    if (!controller_) {
        // Everything it draws is the controller's state: without one it has nothing to show.
        eng::Log::Error("MatchHud: no GameManager beside it");
        SetEnabled(false);
        return;
    }
    controller_->hud = this;
}

void MatchHud::Start() {
    LayOut();
    camera_ = gameObject().GetComponent<eng::Camera>();
    guiEnemyName = Selection().enemyName;
    attackCue_ = Selection().teamName + kAttackSuffix;
    PickScoreColours();
    FindRunners();
    FillMissingSkins();
}

void MatchHud::LayOut() { layout_ = HudGeometry::For(engine().input.ScreenWidth(), engine().input.ScreenHeight()); }

void MatchHud::FindRunners() {
    std::vector<eng::GameObject*> found;
    for (const char* tag : kRunnerTags) {
        engine().FindObjectsWithTag(tag, found);
        for (eng::GameObject* runner : found) runners_.emplace_back(runner);
    }
}

void MatchHud::PickScoreColours() {
    scoreColorTeam = MatchKits::TeamCode();
    scoreColorEnemy = MatchKits::EnemyCode();
}

void MatchHud::FillMissingSkins() {
    fallbackSkin_ = engine().gui.DefaultSkin();
    for (eng::GuiSkin** skin : {&ftSkin, &customSkin, &buttonSkin})
        if (!*skin) *skin = &fallbackSkin_;
}

eng::GuiSkin& MatchHud::UseSkin(eng::GuiSkin* skin) {
    engine().gui.skin = skin;
    return *skin;
}

// --- drawing ----------------------------------------------------------------------------------

void MatchHud::Update() { centreMessageAge_ += engine().time.DeltaTime(); }

void MatchHud::OnGUI() {
    const MatchState& m = Match();
    auto& gui = engine().gui;
    eng::GuiSkin& buttons = UseSkin(buttonSkin);
    buttons.box.fontSize = layout_.Readable(layout_.FontAdjusted(0.04f));
    if (m.isBallInHand) DrawSteeringButtons(gui, layout_.botLeftButton, layout_.botRightButton);
    // While the game is held under the pause card, the messages over the play make way for it.
    const bool showsMessages = !engine().Held();
    GatherPlay();
    if (showsMessages) DrawHintsAndTitle(buttons);
    if (m.isPractice)
        DrawPracticeExit();
    else if (!controller_->IsSecondHalfOver())
        DrawScoreAndClock();
    if (!showsMessages) return;
    DrawKickOff();
    if (m.isKickedGUI && (m.isConversion || m.isEnemyConversion))
        DrawCentreMessage("TRY!", layout_.Readable(layout_.FontAdjusted(0.04f)));
    DrawConversionResult();
}

eng::Vec2 MatchHud::ToGui(eng::Vec2 world) const {
    const eng::Vec2 screen = camera_ ? camera_->WorldToScreen(world) : eng::Vec2{};
    return {screen.x, layout_.height - screen.y};
}

// What the messages keep clear of this pass: the scorebug or the practice exit, the pause
// button, the sideways buttons while they show, the ball, the runners near it, and during a conversion the kick's path
// from the ball to the middle of the posts.
void MatchHud::GatherPlay() {
    room_ = layout_.MessageRoom();
    play_.Clear();
    const MatchState& m = Match();
    play_.Add(m.isPractice ? layout_.pracButton : layout_.topRightLabel, kHudWeight);
    play_.Add(layout_.pauseButton, kHudWeight);
    if (m.isBallInHand) {
        play_.Add(layout_.botLeftButton, kHudWeight);
        play_.Add(layout_.botRightButton, kHudWeight);
    }
    if (!camera_) return;
    const float pixels = camera_->PixelsPerUnit();
    const eng::Vec2 ball = BallRecord().ballPos;
    play_.Add(ToGui(ball), kBallClearUnits * pixels, kBallWeight);
    for (const eng::Ref<eng::GameObject>& runner : runners_) {
        if (!runner || !runner->ActiveInHierarchy()) continue;
        const eng::Vec2 at = runner->Position().xy();
        if (eng::Distance(at, ball) <= kNearBallUnits) play_.Add(ToGui(at), kRunnerClearUnits * pixels, kRunnerWeight);
    }
    if (m.isConversion || m.isEnemyConversion) {
        const float postsY = m.isConversion ? tryvaro::pitch::kPostsY : -tryvaro::pitch::kPostsY;
        play_.SetKickLine(ToGui(ball), ToGui({tryvaro::pitch::kPostsMiddleX, postsY}), kKickLineUnits * pixels,
                          kBallWeight);
    }
}

void MatchHud::DrawCentreMessage(const char* text, int fontSize) {
    auto& gui = engine().gui;
    // Placed at its size at the top of its pop, drawn at the pop's size now.
    const eng::Vec2 size =
        HudGeometry::TextBox(static_cast<int>(std::strlen(text)), 1, fontSize) * kPopPeak;
    const eng::Rect& spot = centreSpot_.Place({&size, 1}, layout_.centreButton.Center(), room_, play_,
                                              engine().time.frameCount);
    const float pop = PopScale(centreMessageAge_);
    eng::GuiStyle style = gui.skin->box;
    style.fontSize = static_cast<int>(static_cast<float>(fontSize) * pop);
    style.fitInside = spot.ScaledAboutCentre(pop / kPopPeak);
    gui.Label(style.fitInside, text, style);
}

bool MatchHud::KickOffPromptShows() const {
    const MatchState& m = Match();
    return m.isKickReStart && m.isReadyGUIEnemy && BallRecord().isballReady && controller_->timer > 0;
}

// The kick-off's message, the start button or the tap-opponent prompt, with the attack cue
// under it, placed as one.
void MatchHud::DrawKickOff() {
    const MatchState& m = Match();
    if (m.isRestart && controller_->isReadyGUI) {
        const int font = layout_.Readable(layout_.FontAdjusted(0.04f));
        DrawStartButton(PlaceKickOff(HudGeometry::TextBox(kStartButtonCharacters, kStartButtonLines, font)), font);
    } else if (KickOffPromptShows()) {
        const int font = layout_.Readable(layout_.Font(0.045f));
        DrawKickOffPrompt(PlaceKickOff(HudGeometry::TextBox(static_cast<int>(kKickOffWords.size()), 1, font)), font);
    }
}

// Places the kick-off message of `messageSize` with the attack cue under it; returns the
// message's own rectangle and draws the cue.
eng::Rect MatchHud::PlaceKickOff(eng::Vec2 messageSize) {
    const bool withCue = !Match().isPractice;
    const int cueFont = layout_.Readable(layout_.FontAdjusted(0.03f));
    const auto chipFont = static_cast<float>(cueFont);
    const eng::Vec2 chip = HudGeometry::TextBox(static_cast<int>(attackCue_.size()), 1, cueFont);
    const float cueHeight = withCue ? chipFont * (kCueGap + kCueChevronsHeight + kCueChipHeight) : 0;
    const eng::Vec2 block{std::max(messageSize.x, withCue ? chip.x : 0.f), messageSize.y + cueHeight};
    const eng::Vec2 preferred = layout_.centreButton.Center() + eng::Vec2{0, cueHeight * 0.5f};
    const eng::Rect& spot = kickOffSpot_.Place({&block, 1}, preferred, room_, play_, engine().time.frameCount);
    const eng::Rect message{spot.x + (spot.width - messageSize.x) * 0.5f, spot.y, messageSize.x, messageSize.y};
    if (withCue)
        DrawAttackCue({spot.x, spot.y + messageSize.y + chipFont * kCueGap, spot.width, cueHeight - chipFont * kCueGap},
                      cueFont);
    return message;
}

void MatchHud::DrawKickOffPrompt(const eng::Rect& rect, int fontSize) {
    auto& gui = engine().gui;
    eng::GuiStyle prompt = gui.skin->label;
    prompt.fontSize = fontSize;
    prompt.plate = buttonSkin->label.plate;  // a centre message, like the hints
    // The line breaks before the words rise above the box, so the words themselves fill it.
    prompt.alignment = eng::TextAnchor::LowerCenter;
    prompt.fitInside = rect;
    gui.Label(rect, kKickOffPrompt, prompt);
}

// At each kick-off, under its message: chevrons pointing up the screen, where the user's side
// always attacks, lit one after another, over the team's name.
void MatchHud::DrawAttackCue(const eng::Rect& cue, int fontSize) {
    auto& gui = engine().gui;
    const auto chipFont = static_cast<float>(fontSize);
    const float chevronsHeight = chipFont * kCueChevronsHeight;
    const float chevron = chevronsHeight * 0.55f;
    const float phase = static_cast<float>(std::fmod(engine().time.time * 1.4, 1.0));
    for (int i = 0; i < kCueChevrons; ++i) {
        // The lowest lights first, so the light runs up the screen.
        const float lit = std::fmod(phase - static_cast<float>(i) / kCueChevrons + 1, 1.f);
        const float rise = chevron * 0.62f * static_cast<float>(i);
        const eng::Vec2 at{cue.x + cue.width * 0.5f, cue.y + chevronsHeight - chevron * 0.5f - rise};
        gui.Polygon(eng::ArrowHead(at + eng::Vec2{0, chevron * 0.06f}, chevron * 1.1f, {0, -1}), kCueShade);
        gui.Polygon(eng::ArrowHead(at, chevron, {0, -1}), kCueGold.WithAlpha(0.4f + 0.6f * (1 - lit)));
    }
    eng::GuiStyle chip = gui.skin->box;
    chip.fontSize = fontSize;
    const eng::Vec2 size = HudGeometry::TextBox(static_cast<int>(attackCue_.size()), 1, chip.fontSize);
    const eng::Rect rect{cue.x + (cue.width - size.x) * 0.5f, cue.y + chevronsHeight, size.x, chipFont * kCueChipHeight};
    chip.fitInside = rect;
    gui.Label(rect, attackCue_, chip);
}

void MatchHud::NoteConversion(bool wasConverting, MatchPhase phase) {
    const MatchState& m = Match();
    const bool starts = phase == MatchPhase::Conversion || phase == MatchPhase::EnemyConversion;
    if (starts && !wasConverting) {
        isUserConversion_ = phase == MatchPhase::Conversion;
        pointsBeforeConversion_ = isUserConversion_ ? m.score : m.scoreEnemy;
        conversionResult_ = ConversionResult::None;
        centreMessageAge_ = 0;  // "TRY!" appears
    } else if (wasConverting && !starts) {
        const int32_t points = isUserConversion_ ? m.score : m.scoreEnemy;
        conversionResult_ = points > pointsBeforeConversion_ ? ConversionResult::Goal : ConversionResult::Miss;
        centreMessageAge_ = 0;
    }
}

bool MatchHud::ConversionResultShows() const {
    const MatchState& m = Match();
    if (conversionResult_ == ConversionResult::None || controller_->isOkToEnd) return false;
    // The kick-off prompts take the centre once they are due.
    const bool beforePrompt = (m.isRestart && !controller_->isReadyGUI) || (m.isKickReStart && !m.isReadyGUIEnemy);
    return beforePrompt && centreMessageAge_ < kResultSeconds;
}

void MatchHud::DrawConversionResult() {
    if (!ConversionResultShows()) return;
    DrawCentreMessage(conversionResult_ == ConversionResult::Goal ? kGoalMessage : kMissMessage,
                      layout_.Readable(layout_.FontAdjusted(0.05f)));
}

bool MatchHud::IsCoachingOn() const {
    const CompetitionState& c = Competition();
    const bool isQuickOrLions = !c.isTourn && !c.is6Nat && !c.isRC;
    return !Match().isHalfTime && (isQuickOrLions || c.matchNumber == 0);
}

void MatchHud::DrawHintsAndTitle(eng::GuiSkin& skin) {
    const MatchState& m = Match();
    const HudGeometry& at = layout_;
    skin.label.fontSize = at.Readable(at.Font(0.025f));
    if (m.isPractice) {
        if (m.isBallInHand) {
            DrawHintPair({kPassHint, kSidewaysHint, at.newPassLabel, at.newStepLabel});
        } else if (m.isConversion && !m.isKickedGUI) {
            DrawConversionHints();
        }
    } else if (IsCoachingOn()) {
        if (m.isBallInHand) {
            DrawHintPair({kPassHint, kSidewaysHint, at.kickLabel, at.newKickLabel});
        } else if (m.isDefending) {
            DrawHintPair({kTackleWhenHint, kTackleHint, at.kickLabel, at.newKickLabel});
        } else if (m.isConversion && !m.isKickedGUI) {
            DrawConversionHints();  // once "TRY!" has made way: one message at a time
        }
    } else if (Competition().isTourn && controller_->timer > 1) {
        if (const char* title = StageTitle(Competition().matchNumber)) {
            skin.label.fontSize = at.Readable(at.Font(0.035f));
            engine().gui.Label(at.kickLabel, title);
        }
    }
}

void MatchHud::DrawConversionHints() {
    DrawHintPair({kConversionHint, kWindHint, layout_.passLabel, layout_.stepLabel});
}

// Both hints of a pair show at once, whole: one under the other in a column as wide as the
// longer needs, or, where that would cover the play, a narrower column in which they wrap.
void MatchHud::DrawHintPair(const HintPair& pair) {
    auto& gui = engine().gui;
    const int fontSize = gui.skin->label.fontSize;
    const float gap = static_cast<float>(fontSize) * kHintGap;
    const size_t longest = std::max(std::strlen(pair.first), std::strlen(pair.second));
    const float oneLine = HudGeometry::TextBox(static_cast<int>(longest), 1, fontSize).x;
    std::array<eng::Vec2, std::size(kHintColumns)> sizes;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const float width = std::min(oneLine, room_.width * kHintColumns[i]);
        sizes[i] = {width, HintHeight(pair.first, width, fontSize) + gap + HintHeight(pair.second, width, fontSize)};
    }
    const eng::Rect& column = hintSpot_.Place(sizes, Middle(pair.firstAnchor, pair.secondAnchor), room_, play_,
                                              engine().time.frameCount);
    eng::GuiStyle style = gui.skin->label;
    style.wordWrap = true;  // the column is sized for the hints wrapped in it
    const float firstHeight = HintHeight(pair.first, column.width, fontSize);
    style.fitInside = {column.x, column.y, column.width, firstHeight};
    gui.Label(style.fitInside, pair.first, style);
    const float secondTop = column.y + firstHeight + gap;
    style.fitInside = {column.x, secondTop, column.width, column.y + column.height - secondTop};
    gui.Label(style.fitInside, pair.second, style);
}

void MatchHud::DrawPracticeExit() {
    eng::GuiSkin& skin = UseSkin(customSkin);
    skin.button.fontSize = layout_.Readable(layout_.FontAdjusted(0.0275f));
    if (engine().gui.Button(layout_.pracButton, "BACK TO MENU", kPracticeExitButton)) {
        Competition().isMenu = true;
        AutoFade::FadeTo(engine(), "menu");
    }
}

void MatchHud::DrawScoreAndClock() {
    auto& gui = engine().gui;
    const HudGeometry& at = layout_;
    const eng::Rect& backing = at.topRightLabel;
    gui.Box(backing, "");  // the backing box, in the button skin
    eng::GuiSkin& skin = UseSkin(customSkin);
    skin.button.fontSize = at.Readable(at.FontAdjusted(0.04f));
    skin.box.fontSize = at.Readable(at.FontAdjusted(0.04f));
    skin.label.fontSize = at.Readable(at.Font(0.04f));
    // A two-row scorebug inside its backing: the score on the upper row, half and clock on the
    // lower, each moved from its rectangle's middle to its row's.
    const float scoreRow = backing.y + backing.height * kScoreRow;
    const float clockRow = backing.y + backing.height * kClockRow;
    // Two-digit scores and long codes would spill past the backing on wide screens: there a line
    // is drawn at the largest smaller size that keeps it inside.
    const float margin = backing.height * kScorebugMargin;
    skin.label.fitInside = {backing.x + margin, backing.y + margin, backing.width - 2 * margin,
                            backing.height - 2 * margin};
    skin.label.contentOffset = {0, scoreRow - at.topLeftButton.Center().y};
    gui.Label(at.topLeftButton, ScoreLine());
    skin.label.contentOffset = {0, clockRow - at.topRightButton.Center().y};
    gui.Label(at.topRightButton, controller_->niceTime);
    skin.label.fontSize = at.Readable(at.Font(0.03f));
    // The half stands a little apart from the clock, on its own side of it: left of it in the first
    // half, right of it in the second, where the two would otherwise touch.
    const float apart = static_cast<float>(skin.label.fontSize) * kHalfApart;
    skin.label.contentOffset.x = Match().isHalfTime ? apart : -apart;
    if (Match().isHalfTime)
        gui.Label(at.topRightButton2, "(2nd)");
    else
        gui.Label(at.topRightButton1, "(1st)");
    skin.label.contentOffset = {};
    skin.label.fitInside = {};
}

const std::string& MatchHud::ScoreLine() {
    const MatchState& m = Match();
    if (m.score == scoreLineScore_ && m.scoreEnemy == scoreLineEnemy_) return scoreLine_;
    scoreLineScore_ = m.score;
    scoreLineEnemy_ = m.scoreEnemy;
    // Rebuilt in place, so that a score keeps the line's room and touches no heap.
    scoreLine_.clear();
    scoreLine_.append("<color=#").append(scoreColorTeam).append("ff>").append(Selection().teamName);
    scoreLine_.append(" ").append(std::to_string(m.score)).append("</color> - <color=#").append(scoreColorEnemy);
    scoreLine_.append("ff>").append(std::to_string(m.scoreEnemy)).append(" ").append(guiEnemyName).append("</color>");
    return scoreLine_;
}

void MatchHud::DrawStartButton(const eng::Rect& rect, int fontSize) {
    auto& gui = engine().gui;
    eng::GuiStyle& style = gui.skin->button;
    style.fontSize = fontSize;
    style.fitInside = rect;
    const bool pressed = gui.Button(rect, kStartPrompt, kStartButton);
    style.fitInside = {};
    if (pressed) controller_->StartPlay();
}
