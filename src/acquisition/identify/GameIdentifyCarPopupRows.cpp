// The identification popup's rows: the papers with the owner's portrait and names, the engine-bay rows beside the
// open hood, the highlighting of a selection, and the marking of an asked problem with its flying outcome icon.

#include "acquisition/identify/GameIdentifyCarPopup.h"

#include "acquisition/buy/BuyVisitRules.h"
#include "acquisition/identify/GameIdentifyLineItem.h"

#include "car/BrokenUiItem.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/state/GameSavedState.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include "framework/button/VukCommButtonView.h"
#include "framework/fly/FlyEffects.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

namespace {

using VukFramework::FlyEffects;
using VukFramework::GameLocalization;

// Length in seconds of a scale tween, not an alpha fade: the papers panel grows or shrinks over
// it, and the speech bubbles shrink over the same time when the papers open.
constexpr float PapersFade = 0.2f;
// An engine-bay row stands this far below its problem on the screen.
constexpr float RowBelowProblem = 20;
// Colour given to an icon of the outcome row once its flying copy has landed: a grey at full
// opacity, so the icon stays visible but reads as used up.
constexpr glm::vec4 AskedTint{0.4f, 0.4f, 0.4f, 1};

// Kinds are told apart by their number alone, so a new papers kind must be numbered inside this
// range. For example 2205 is a papers kind, while 2200 is neither papers nor engine and MarkAsked
// would treat it as a problem on the car.
bool IsPapersKind(OpeType t)
{
    return int(t) >= 2201 && int(t) <= 2299;
}

// The same numeric test for the engine bay. It decides which problems get a row under EngineRoot,
// and sends their marking through the rows rather than through the car.
bool IsEngineKind(OpeType t)
{
    return int(t) >= 2101 && int(t) <= 2199;
}

// The number is padded to three digits to form the text key, so 7 reads
// "txt_identify_surname_007". Numbers passed in must have a text under such a key.
std::string Surname(int n)
{
    return GameLocalization::Get(engine::Format("txt_identify_surname_{0:D3}", n));
}

std::string GivenName(int n)
{
    return GameLocalization::Get(engine::Format("txt_identify_name_{0:D3}", n));
}

// The challenge level of a challenge visit, when there is one.
std::shared_ptr<ChallengeLevelData> ChallengeLevel()
{
    // Null covers two cases, a visit that is no challenge and a challenge whose level id is not in
    // the table. Callers then take the ordinary path with a random portrait and random names.
    if (GameSavedState::CarRandomListType.Get() != 1)
        return nullptr;
    const auto& levels = GameData::Instance().AllChallengeLevelData;
    const auto it = levels.find(GameSavedState::BuyCarLevelId.Get());
    return it == levels.end() ? nullptr : it->second;
}

} // namespace

// Shuffles by giving each number a random key and sorting on the keys. Equal keys keep ascending
// order because the sort is stable: keys 200, 7, 7 for 1, 2, 3 give 2, 3, 1. No number appears
// twice, which lets NameOwner take the first two entries as two different names. If min is above
// max the list is empty, so callers that index it need a wide enough range.
std::vector<int> GameIdentifyCarPopup::GetRandomList(int min, int max)
{
    std::vector<std::pair<int, int>> keyed;
    for (int n = min; n <= max; ++n)
        keyed.emplace_back(engine::Random::Int(0, 255), n);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> numbers;
    for (auto& [key, n] : keyed)
        numbers.push_back(n);
    return numbers;
}

// Returns the first problem of that kind in the car's list, or null when the car is not there or
// has no such problem. Entries without problem data are passed over. The pointer is borrowed from
// the list.
GameCarBrokenBase* GameIdentifyCarPopup::VisualOf(OpeType kind) const
{
    if (!SideCarItem || !SideCarItem->CarHandler)
        return nullptr;
    for (auto& visual : SideCarItem->CarHandler->BrokenList)
        if (visual && visual->SelfOpe && visual->SelfOpe->Type == kind)
            return visual.Get();
    return nullptr;
}

// ---- The owner ----

void GameIdentifyCarPopup::InitOwner()
{
    // Without the portrait image in the template nothing below runs, so RoleIndex keeps its
    // earlier value and the owner's face beside the reply is not set either.
    if (!RoleIcon)
        return;
    std::shared_ptr<engine::ui::Sprite> picture;
    if (const auto level = ChallengeLevel()) {
        const std::string path = GameData::GetRoleSprite(level->DialogRoleSprId);
        if (engine::Library<engine::ui::Sprite>::Has(path))
            picture = engine::Library<engine::ui::Sprite>::Get(path);
    } else {
        // RoleIndex also selects the block of given names in NameOwner and InitCertificate, so the
        // portrait has to be drawn before the names for the two to agree. A challenge visit leaves
        // RoleIndex alone, as its name comes from the level.
        RoleIndex = engine::Random::Int(1, Portraits);
        const std::string path = engine::Format("_RoleIcons/icon_role_{0:D3}", RoleIndex);
        // The portraits are drawn apart from the popup; a face still to come leaves the frame's own silhouette.
        if (engine::Library<engine::ui::Sprite>::Has(path))
            picture = engine::Library<engine::ui::Sprite>::Get(path);
    }
    if (!picture)
        return;
    if (OwnerFace)
        OwnerFace->SetSprite(picture);
    RoleIcon->SetSprite(std::move(picture));
}

void GameIdentifyCarPopup::NameOwner(BrokenUiItem& row)
{
    // On a challenge visit the panel and the row both show the level's own role, so no random name
    // is drawn.
    if (const auto level = ChallengeLevel()) {
        if (OwnerNameText)
            OwnerNameText->SetText(level->DialogRoleId());
        if (row.Text)
            row.Text->SetText(level->DialogRoleId());
        return;
    }
    const auto surnames = GetRandomList(1, 20);
    // Portraits 1 to 11 draw from given names 1 to 30, portraits 12 to 16 from 31 to 50. The two
    // blocks do not overlap.
    const auto given = RoleIndex < WomenFrom ? GetRandomList(1, 30) : GetRandomList(31, 50);
    const std::string s0 = Surname(surnames[0]), s1 = Surname(surnames[1]);
    const std::string g0 = GivenName(given[0]), g1 = GivenName(given[1]);
    if (OwnerNameText)
        OwnerNameText->SetText(GameData::GetCarOwnerName(s0, g0));
    std::string shown = GameData::GetCarOwnerName(s0, g0);
    // A name problem shows as a mismatch between the panel and this row. With surnames 4, 9 and
    // given names 12, 3 the panel shows 4 with 12; the row shows 4 with 3 when Index is 1, a
    // different given name only, and otherwise 9 with 3, where both parts differ. Without a
    // problem the row repeats the panel's name.
    if (row.SelfOpe)
        shown = row.SelfOpe->Index == 1 ? GameData::GetCarOwnerName(s0, g1) : GameData::GetCarOwnerName(s1, g1);
    if (row.Text)
        row.Text->SetText(shown);
}

// ---- The rows ----

void GameIdentifyCarPopup::InitCertificate()
{
    if (!SideCarItem || !SideCarItem->CarHandler)
        return;
    GameCarHandler& car = *SideCarItem->CarHandler;
    // With no car data the mileage and the years are both formatted from 0.
    const CarData* data = m_Car.get();
    if (CarKmText)
        CarKmText->SetText(engine::Format(GameLocalization::Get("txt_identify_car_km_tip2"),
                                          buyvisit::Kilometres(data ? data->CarStar.Km : 0)));
    if (CarYearText)
        CarYearText->SetText(
            engine::Format(GameLocalization::Count("txt_identify_car_year_tip2", data ? data->CarStar.Years : 0),
                           data ? data->CarStar.Years : 0));
    for (auto& [kind, row] : BrokenUiItems)
        if (row)
            row->object().Destroy();
    // The map must be empty before the new rows are made, because the count checks further down
    // would take leftover entries for rows that already exist.
    BrokenUiItems.clear();
    std::vector<BrokenUiItem*> rows;
    const auto add = [&](OpeType kind, engine::Object& parent, bool papers) {
        BrokenUiItem* row = BrokenUiItem::Created(kind, parent);
        if (!row)
            return;
        // The handler keeps the kind, not the row, and ClickCertificateChild looks the row up at
        // the time of the click. The popup is held through a Ref that is tested before use.
        if (papers && row->CertificateBtn)
            row->CertificateBtn->OnClickAc.Add(row, [self = Ref<GameIdentifyCarPopup>(this), kind] {
                if (self)
                    self->ClickCertificateChild(kind);
            });
        BrokenUiItems[kind] = row;
        rows.push_back(row);
    };
    if (CertificateGrid) {
        // Walks the enum's numbers from the first name line to the second, so the kinds between
        // them must stay contiguous. Those in between get a row whether or not the car has the
        // problem, so the player has to find the bad one; a name line is made here only if the car
        // has that problem.
        for (int code = int(OpeType::Certificate_Name); code <= int(OpeType::Certificate_Name2); ++code) {
            const auto kind = OpeType(code);
            const bool nameLine = kind == OpeType::Certificate_Name || kind == OpeType::Certificate_Name2;
            if (!nameLine || VisualOf(kind))
                add(kind, *CertificateGrid, true);
        }
        // A car with neither name problem still needs an owner's line, so a plain one is added. It
        // is created last, after the other papers, and therefore has to be moved to the top of the
        // grid.
        if (!BrokenUiItems.count(OpeType::Certificate_Name) && !BrokenUiItems.count(OpeType::Certificate_Name2)) {
            add(OpeType::Certificate_Name, *CertificateGrid, true);
            if (auto it = BrokenUiItems.find(OpeType::Certificate_Name); it != BrokenUiItems.end() && it->second)
                it->second->object().SetSiblingIndex(0);
        }
    }
    // One row per kind: when two bay problems share a kind, the first in the list makes the row
    // and later ones are skipped, matching what VisualOf would return.
    if (EngineRoot)
        for (auto& visual : car.BrokenList)
            if (visual && visual->SelfOpe && IsEngineKind(visual->SelfOpe->Type) &&
                !BrokenUiItems.count(visual->SelfOpe->Type))
                add(visual->SelfOpe->Type, *EngineRoot, false);
    // Rows are initialised in a second pass, once all of them are made. Init comes first for each
    // row, before its engine flag, type and problem are read.
    for (BrokenUiItem* row : rows) {
        row->Init(car);
        if (row->CanEngineItem) {
            if (row->SelfBroken)
                row->SelfBroken->object().SetActive(false);
        } else if (row->SelfType == OpeType::Certificate_Name) {
            NameOwner(*row);
        } else if (row->SelfType == OpeType::Certificate_Name2) {
            // For this kind the panel names a random person while the row shows the fixed "public"
            // text, and that difference is the clue.
            const auto surnames = GetRandomList(1, 20);
            const auto given = RoleIndex < WomenFrom ? GetRandomList(1, 30) : GetRandomList(31, 50);
            if (OwnerNameText)
                OwnerNameText->SetText(GameData::GetCarOwnerName(Surname(surnames[0]), GivenName(given[0])));
            if (row->Text)
                row->Text->SetText(GameLocalization::Get("txt_identify_name_public"));
        }
    }
    // Body and ground problems show on the car; the bay's and the papers' show only with their rows.
    ShowVisualsForHood(false);
    UpdateAskText();
}

// The flag changes even if the template has no panel. The panel is switched on before it grows,
// but switched off only once it has finished shrinking, otherwise the closing movement would not
// be seen. Any running tween is stopped first, so quick opening and closing do not drive the same
// scale twice.
void GameIdentifyCarPopup::ShowCertificate(bool show)
{
    m_ShowCertificate = show;
    if (!CertificateRoot)
        return;
    // The last reply has been read by now; the papers take its place.
    if (show)
        for (auto* bubble : {OwnerDialog.Get(), PlayerDialog.Get()})
            if (bubble) {
                engine::tween::Kill(*bubble);
                engine::tween::Scale(bubble->transform(), 0, PapersFade);
            }
    engine::tween::Kill(*CertificateRoot);
    if (show)
        CertificateRoot->SetActive(true);
    engine::tween::Scale(CertificateRoot->transform(), show ? 1.0f : 0.0f, PapersFade)
        .SetEase(show ? engine::Ease::OutBack : engine::Ease::InQuad)
        .OnComplete([root = CertificateRoot, show] {
            if (root && !show)
                root->SetActive(false);
        });
}

void GameIdentifyCarPopup::ClickCertificateChild(OpeType kind)
{
    const auto it = BrokenUiItems.find(kind);
    if (it == BrokenUiItems.end() || !it->second || m_IsRvIdentify)
        return;
    BrokenUiItem& row = *it->second;
    const int step = GameSavedState::CurFtueStep.Get();
    // Taps are refused up to step 30009 and from 60010 to 60029; steps 30010, 60009 and 60030 let
    // them through. This is the opposite of FtueAllowsTaps, so the two must change together.
    if (step <= FtueFirstTapStep - 1 || (step >= FtueLockFrom && step <= FtueLockTo))
        return;
    // RedShowState is 0 for a plain row, 1 for the selected one and 2 for one already asked about,
    // so tapping a row a second time does nothing. A row without a problem is ignored silently.
    if (!row.SelfOpe || !row.SelfBroken || row.RedShowState > 0)
        return;
    if (Line.AsksLeft())
        ProcessSelectBroken(row.SelfBroken.Get());
    else
        Toast("txt_identifycar_tip4");
}

// ---- Highlighting and marking ----

void GameIdentifyCarPopup::HighlightRows(GameCarBrokenBase* problem)
{
    if (!problem || !problem->SelfOpe)
        return;
    const OpeType kind = problem->SelfOpe->Type;
    const glm::vec3 at = OnInterface(problem->transform().Position());
    for (auto& [type, row] : BrokenUiItems) {
        if (!row)
            continue;
        // PlaceWorld sets the row on the problem and the anchored offset then lowers it by 20. The
        // order matters: since the place is set afresh on each call, repeated selections do not
        // push the row further down.
        if (type == kind && row->CanEngineItem) {
            FlyEffects::PlaceWorld(row->object(), at);
            if (auto* rect = row->object().Get<engine::ui::RectTransform>())
                rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0, RowBelowProblem));
        }
        // Asked rows keep their mark whatever is selected next. Selecting a body problem matches
        // no row, so it clears the previous highlight.
        if (row->RedShowState == 2)
            continue;
        row->ChangeRedImage(type == kind ? 1 : 0);
    }
    // The ring is emptied before it fills, so a new selection redraws it from the start even if
    // the last fill was still running.
    if (BrokenSelectUi) {
        engine::tween::Kill(*BrokenSelectUi);
        BrokenSelectUi->SetFillAmount(0);
        engine::tween::Fill(*BrokenSelectUi, 1, 0.3f).SetEase(engine::Ease::OutCubic);
    }
}

// Places are worked out once per call from where the problems appear at that moment; nothing here
// makes the rows follow a moving camera.
void GameIdentifyCarPopup::PlaceEngineRows()
{
    for (auto& [type, row] : BrokenUiItems)
        if (row && row->CanEngineItem && row->SelfBroken) {
            FlyEffects::PlaceWorld(row->object(), OnInterface(row->SelfBroken->transform().Position()));
            if (auto* rect = row->object().Get<engine::ui::RectTransform>())
                rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0, RowBelowProblem));
        }
}

void GameIdentifyCarPopup::ResetHighlightedRows()
{
    for (auto& [type, row] : BrokenUiItems)
        if (row && row->RedShowState == 1)
            row->ChangeRedImage(0);
}

// Papers and bay problems are marked through their rows, all others on the car itself. The flying
// icon shows Line.ProfitValue as it stands at this call, so the price change must be settled
// beforehand.
void GameIdentifyCarPopup::MarkAsked(GameCarBrokenBase& problem, bool expert)
{
    if (!problem.SelfOpe)
        return;
    const OpeType kind = problem.SelfOpe->Type;
    const int outcome = problem.SelfOpe->IdentifyType;
    if (IsPapersKind(kind) || IsEngineKind(kind)) {
        for (auto& [type, row] : BrokenUiItems) {
            if (!row)
                continue;
            if (type != kind) {
                if (row->RedShowState != 2)
                    row->ChangeRedImage(0);
                continue;
            }
            // A row asked about earlier is skipped by the expert check, so it does not send a
            // second icon or advance the outcome counter again.
            if (expert && row->RedShowState == 2)
                continue;
            // The row is put beside its problem before the icon is launched, because the icon
            // starts from the row's position.
            if (row->CanEngineItem && row->RedShowState != 2)
                if (GameCarBrokenBase* visual = VisualOf(kind)) {
                    CurBroken = visual;
                    FlyEffects::PlaceWorld(row->object(), OnInterface(visual->transform().Position()));
                    if (auto* rect = row->object().Get<engine::ui::RectTransform>())
                        rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0, RowBelowProblem));
                }
            row->ChangeRedImage(2);
            SetIconAnimation(outcome, row->transform().Position(), 0.5f, Line.ProfitValue);
        }
    } else {
        problem.SetCheckCircleState(false);
        if (expert)
            if (auto* collider = problem.object().Get<engine::Collider>())
                collider->SetEnabled(false);
        SetIconAnimation(outcome, OnInterface(problem.transform().Position()), 0.5f, Line.ProfitValue);
        if (!expert && problem.Effect)
            problem.Effect->SetActive(false);
    }
    UpdateAskText();
}

void GameIdentifyCarPopup::SetIconAnimation(int outcome, glm::vec3 worldPoint, float time, float value)
{
    // Each outcome has its own running counter, which picks the next icon in the shared row and
    // then moves on. Any value other than Rises or Falls counts as kept.
    int* next = outcome == IdentifyPriceLine::Rises   ? &m_NowUpNum
                : outcome == IdentifyPriceLine::Falls ? &m_NowDownNum
                                                      : &m_NowKeepNum;
    const size_t index = size_t(std::max(0, *next));
    *next += 1;
    // The sounds follow the buyer's side: a rising price plays the losing sound, a falling one the
    // success sound, and an unchanged price is silent.
    if (outcome == IdentifyPriceLine::Rises)
        FlyEffects::PlaySound(LoseSound);
    else if (outcome == IdentifyPriceLine::Falls)
        FlyEffects::PlaySound(SucceedSound);
    // When the row has no icon at this index only the flight is dropped; the counter has already
    // advanced and the sound has played.
    if (index >= CheckStateList.size() || !CheckStateList[index])
        return;
    engine::ui::Image& icon = *CheckStateList[index];
    engine::Object* parent = FlyRoot ? FlyRoot.Get() : &object();
    engine::Object* copy = engine::Resources::Instantiate(StateItemPath, parent);
    if (!copy)
        return;
    if (auto* image = copy->Get<engine::ui::Image>())
        image->SetSprite(icon.GetSprite());
    if (auto* label = copy->GetInChildren<engine::ui::Text>(true)) {
        label->object().SetActive(true);
        label->SetText(GameIdentifyLineItem::ChangeText(value));
        label->SetColor(GameIdentifyLineItem::ChangeColour(value));
    }
    FlyEffects::PlaceWorld(*copy, worldPoint);
    copy->transform().SetLocalScale(glm::vec3(0));
    // The destination is read once, here. If the icon row moves during the flight, the copy still
    // lands at the old place.
    const glm::vec3 home = icon.transform().Position();
    Ref<engine::ui::Image> target = &icon;
    engine::tween::Scale(copy->transform(), 3, time * 0.25f).SetEase(engine::Ease::OutBack);
    // With time at 0.5 the copy pops up to triple size in 0.125 s, stands until 0.625 s, reaches
    // the row at 1.125 s and is removed 0.2 s later. The row's icon is greyed on landing, not at
    // launch, and only if it still exists.
    engine::tween::Delay(*copy, time * 1.25f, [copy, home, time, target] {
        FlyEffects::MoveTo(*copy, home, true, time).SetEase(engine::Ease::InOutCubic);
        engine::tween::Scale(copy->transform(), 1, time).OnComplete([copy, target] {
            engine::tween::Delay(*copy, 0.2f, [copy] { copy->Destroy(); });
            if (target)
                target->SetColor(AskedTint);
        });
    });
}
