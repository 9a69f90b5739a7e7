/*
 * Plays the reveal of drawn cards, from the opening box to the cards' flight away. One of the
 * SetLvOrId overloads fills the cards and shrinks them to nothing, and must have set cardId before
 * the sequence begun in ProcessStart reads it. BoxOpenAnim then flies each card from the box to
 * its place and turns it through CardClick. Only after that does revealed_ let a tap or a close
 * start EndCardAnim, which sends the cards off and closes the popup through the base class. Where
 * a cash card is shown, it is the last entry of cardId and uses the last of Items.
 */
#include "progression/gacha/GameGachaGetPopup.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"

using VukFramework::GameLocalization;
namespace tween = engine::tween;
using engine::Ease;

namespace {

// Indexed by the card's rarity, which setId keeps within 0 to 2.
const char* const RarityKeys[] = {"txt_gacha_role_type_rare", "txt_gacha_role_type_epic", "txt_gacha_role_type_legend"};
constexpr float FlipTime = 0.2f;
constexpr float CardGap = 0.1f;

void PlaySound(const char* path)
{
    if (auto* sounds = VukFramework::VukSoundManager::Instance)
        sounds->PlaySound(path, VukFramework::SoundLayer::Main);
}

} // namespace

// ---- A card ----

void GameGachaGetCardItem::setId(const std::string& Id)
{
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    const auto it = employees.find(Id);
    // Type is one above the rarity index, and the clamp keeps odd values inside the key table. An
    // unknown id shows as a rare card without a picture.
    rarity = it == employees.end() ? 0 : std::clamp(int(it->second->Type) - 1, 0, 2);
    if (roleName) {
        roleName->SetText(GameLocalization::Get(RarityKeys[rarity]));
        // The template may list fewer colours or backgrounds than rarities; the card then keeps
        // the one it has.
        if (size_t(rarity) < roleTypeTextColor.size())
            roleName->SetColor(roleTypeTextColor[size_t(rarity)]);
    }
    if (roleBackground && size_t(rarity) < roleBgSprite.size())
        roleBackground->SetSprite(roleBgSprite[size_t(rarity)]);
    if (roleImage) {
        auto bust =
            it == employees.end() ? nullptr : engine::Library<engine::ui::Sprite>::Get(it->second->GetRoleBusts());
        // Set both ways, so that a card filled again after one without a bust gets its picture
        // back.
        roleImage->object().SetActive(bool(bust));
        // The bust keeps its proportions inside the card's window, large or small.
        if (bust)
            roleImage->SetSprite(bust);
    }
    // Starting pose of the turn: the back faces the player and the front stands edge-on at -90
    // degrees, where CardAnim picks it up.
    if (CardBack) {
        CardBack->SetActive(true);
        CardBack->transform().SetLocalEuler({0, 0, 0});
    }
    if (Card) {
        Card->SetActive(false);
        Card->transform().SetLocalEuler({0, -90, 0});
    }
    if (Glow)
        Glow->SetActive(false);
    // Lets CardClick turn the card again after a refill.
    getType = false;
}

// Turns the card once for each setId and counts it on the popup. The flag is set before the
// sequence starts, so a second click during the turn does nothing.
void GameGachaGetCardItem::CardClick()
{
    if (getType)
        return;
    if (popup)
        ++popup->getCount;
    getType = true;
    engine::StartSequence(*this, CardAnim());
}

engine::Sequence GameGachaGetCardItem::CardAnim()
{
    // An epic or a legend builds up before it turns: its glow comes up behind it and the card swells and shakes.
    if (rarity > 0 && Glow) {
        Glow->SetActive(true);
        Glow->transform().SetLocalScale(glm::vec3(0.2f));
        tween::Scale(Glow->transform(), 1.0f, 0.35f).SetEase(Ease::OutBack);
        tween::LocalRotate(Glow->transform(), {0, 0, 180}, 1.6f, true);
        PlaySound(GameGachaGetPopup::RareSound);
        const float swell = rarity == 2 ? 1.18f : 1.1f;
        // An epic tilts three times and a legend four, to alternating sides beginning with +4
        // degrees.
        for (int shake = 0; shake < 2 + rarity; ++shake) {
            tween::LocalRotate(transform(), {0, 0, shake % 2 ? -4.0f : 4.0f}, 0.07f).SetEase(Ease::InOutSine);
            co_await engine::Seconds(0.07f);
        }
        // The tilts end off centre, so the card is straightened while it swells.
        tween::LocalRotate(transform(), {0, 0, 0}, 0.07f);
        tween::Scale(transform(), swell, 0.15f).SetEase(Ease::OutSine);
        co_await engine::Seconds(0.15f);
    }
    // First half of the turn: the back rotates until it is edge-on. The front appears only after
    // this has finished, so the swap happens while both sides are too thin to see.
    if (CardBack) {
        CardBack->SetActive(true);
        tween::LocalRotate(CardBack->transform(), {0, -90, 0}, FlipTime).SetEase(Ease::InOutSine);
    }
    PlaySound(GameGachaGetPopup::FlipSound);
    co_await engine::Seconds(FlipTime);
    if (Card) {
        Card->SetActive(true);
        tween::LocalRotate(Card->transform(), {0, 0, 0}, FlipTime).SetEase(Ease::InOutSine);
    }
    if (CardBack)
        CardBack->SetActive(false);
    // Takes back the swell; a rare card never had one.
    if (rarity > 0)
        tween::Scale(transform(), 1.0f, FlipTime).SetEase(Ease::OutBack);
    co_await engine::Seconds(FlipTime);
}

// ---- The reveal ----

void GameGachaGetPopup::Hide(GameGachaGetCardItem& card) const
{
    card.popup = const_cast<GameGachaGetPopup*>(this);
    card.object().SetActive(true);
    card.transform().SetLocalScale(glm::vec3(0));
}

// Several ids use Items, a single one uses the separate `item`. Ids beyond the number of Items get
// no card.
void GameGachaGetPopup::SetLvOrId(const std::vector<std::string>& Id)
{
    cardPosition.clear();
    cardId = Id;
    const glm::vec3 box = BoxLock ? BoxLock->transform().Position() : glm::vec3(0);
    if (Id.size() >= 2) {
        for (size_t i = 0; i < Id.size() && i < Items.size(); ++i) {
            if (!Items[i])
                continue;
            Items[i]->setId(Id[i]);
            // The resting place has to be read before the card is moved to the box, because the
            // fly-in returns it there.
            cardPosition.push_back(Items[i]->transform().Position());
            Items[i]->transform().SetPosition(box);
            Hide(*Items[i]);
        }
    } else if (Id.size() == 1 && item) {
        item->setId(Id[0]);
        ItemPosition = item->transform().Position();
        item->transform().SetPosition(box);
        Hide(*item);
    }
}

// Unlike the other overload, this one leaves the cards where they are: BoxOpenAnim measures their
// places later and only then moves them to the box.
void GameGachaGetPopup::SetLvOrId(const std::vector<std::string>& Id, float RewardCash)
{
    m_ShowCashReward = true;
    cardPosition.clear();
    cardId = Id;
    // Makes cardId one longer than Id; the loops in the animations recognise the cash card by this
    // last position.
    cardId.push_back(CashCard);
    // Stops one short of the end, because the last of Items is kept for the cash.
    for (size_t i = 0; i < Id.size() && i + 1 < Items.size(); ++i) {
        if (!Items[i])
            continue;
        Items[i]->setId(Id[i]);
        Hide(*Items[i]);
    }
    if (!Items.empty() && Items.back()) {
        // The cash card is never turned: it comes out face up, the amount under a note.
        GameGachaGetCardItem& cash = *Items.back();
        if (cash.roleName)
            cash.roleName->SetText(VukFramework::VukKeys::GetStringStr(RewardCash, 2));
        if (cash.roleImage)
            cash.roleImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(CashPicture));
        if (cash.CardBack)
            cash.CardBack->SetActive(false);
        if (cash.Card) {
            cash.Card->SetActive(true);
            cash.Card->transform().SetLocalEuler({0, 0, 0});
        }
        Hide(cash);
    }
}

void GameGachaGetPopup::PlaceCashCards()
{
    // The rows of the small cards, each row's cards centred on the first card's place, a card's width apart.
    auto rectOf = [this](size_t i) { return Items[i] ? Items[i]->object().Get<engine::ui::RectTransform>() : nullptr; };
    // Cards 0, 1, 2 and 5 are the ones the spacing is measured from; without them the template's
    // places stay.
    if (Items.size() < 6 || !rectOf(0) || !rectOf(1) || !rectOf(2) || !rectOf(5))
        return;
    const glm::vec2 first = rectOf(0)->AnchoredPosition();
    // Cards 1 and 2 are taken to stand two steps apart: at x -200 and 200 the step is 200.
    const float dx = (rectOf(2)->AnchoredPosition().x - rectOf(1)->AnchoredPosition().x) / 2;
    const float dy = rectOf(5)->AnchoredPosition().y - first.y;
    const size_t count = std::min(cardId.size(), Items.size()), perRow = 5;
    for (size_t i = 0; i < count; ++i) {
        const bool cash = i + 1 == count;
        auto* rect = cash ? rectOf(Items.size() - 1) : rectOf(i);
        if (!rect)
            continue;
        // Seven cards make a row of five, at -2 to 2 steps from the centre, and a row of two, at
        // -0.5 and 0.5.
        const size_t row = i / perRow, inRow = std::min(perRow, count - row * perRow);
        rect->SetAnchoredPosition(first + glm::vec2((float(i % perRow) - float(inRow - 1) / 2) * dx, float(row) * dy));
    }
}

void GameGachaGetPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    if (EndButton)
        EndButton->SetActive(false);
    if (TipText)
        TipText->object().SetActive(false);
    engine::StartSequence(*this, BoxOpenAnim());
}

engine::Sequence GameGachaGetPopup::BoxOpenAnim()
{
    if (BoxLock)
        BoxLock->SetActive(false);
    if (BoxOpen) {
        BoxOpen->SetActive(true);
        BoxOpen->transform().SetLocalScale(glm::vec3(0.8f));
        tween::Scale(BoxOpen->transform(), 1.0f, 0.25f).SetEase(Ease::OutBack);
    }
    if (Burst) {
        Burst->SetActive(true);
        Burst->transform().SetLocalScale(glm::vec3(0.3f));
        tween::Scale(Burst->transform(), 1.0f, 0.4f).SetEase(Ease::OutSine);
        tween::LocalRotate(Burst->transform(), {0, 0, 360}, 8.0f, true);
    }
    PlaySound(OpenSound);
    co_await engine::Seconds(0.2f);
    // Grid is switched on only for measuring: the places are read two frames later, and it is off
    // again before the cards fly.
    if (m_ShowCashReward && Grid) {
        Grid->SetActive(true);
        co_await engine::Frames(2);
        cardPosition.clear();
        for (size_t i = 0; i < cardId.size(); ++i) {
            const bool cash = i + 1 == cardId.size();
            const auto& card = cash ? Items.back() : Items[std::min(i, Items.size() - 1)];
            cardPosition.push_back(card ? card->transform().Position() : glm::vec3(0));
        }
        co_await engine::Frames(2);
        Grid->SetActive(false);
    } else if (m_ShowCashReward) {
        PlaceCashCards();
        co_await engine::Frames(2);
        cardPosition.clear();
        for (size_t i = 0; i < cardId.size(); ++i) {
            const auto& card = i + 1 == cardId.size() ? Items.back() : Items[std::min(i, Items.size() - 1)];
            cardPosition.push_back(card ? card->transform().Position() : glm::vec3(0));
        }
    }
    const glm::vec3 box = BoxLock ? BoxLock->transform().Position() : glm::vec3(0);
    // A single card lands before it turns. Several cards start turning as they take off, one every
    // 0.1 seconds, so ten of them are under way after about a second.
    if (cardId.size() == 1 && item) {
        tween::Move(item->transform(), ItemPosition, FlyTime).SetEase(Ease::InSine);
        tween::Scale(item->transform(), 1.0f, FlyTime).SetEase(Ease::InSine);
        co_await engine::Seconds(FlyTime);
        item->CardClick();
        co_await engine::Seconds(CardGap);
    } else if (cardId.size() >= 2 && !Items.empty()) {
        for (size_t i = 0; i < cardId.size() && i < cardPosition.size(); ++i) {
            if (Items.back())
                Items.back()->transform().SetPosition(box);
            const bool cash = m_ShowCashReward && i + 1 == cardId.size();
            const auto& card = cash ? Items.back() : Items[std::min(i, Items.size() - 1)];
            if (!card)
                continue;
            // Needed for the cash variant, whose cards still stand at their measured places.
            card->transform().SetPosition(box);
            tween::Move(card->transform(), cardPosition[i], FlyTime).SetEase(Ease::InSine);
            tween::Scale(card->transform(), 1.0f, FlyTime).SetEase(Ease::InSine);
            // The cash card is already face up, and CardClick would run the turn on it and count
            // it.
            if (!cash)
                card->CardClick();
            co_await engine::Seconds(CardGap);
        }
    }
    // Let the last card finish turning (a legend's build-up included) before the tap is offered.
    co_await engine::Seconds(0.9f);
    // Runs while revealed_ is still false, so a ClosePopup called from this callback has no
    // effect.
    if (OnPlayAnimFinish)
        OnPlayAnimFinish();
    revealed_ = true;
    if (EndButton)
        EndButton->SetActive(true);
    setText(GameLocalization::Get("txt_gacha_Tip_3"));
}

// Each call shrinks the tip to nothing and lets it grow again, so a new text pops in even when one
// is already shown.
void GameGachaGetPopup::setText(const std::string& text)
{
    if (!TipText)
        return;
    TipText->SetText(text);
    TipText->object().SetActive(true);
    TipText->transform().SetLocalScale(glm::vec3(0));
    tween::Scale(TipText->transform(), 1.0f, 0.5f).SetEase(Ease::InSine);
}

engine::Sequence GameGachaGetPopup::EndCardAnim()
{
    // Button and close can both start this sequence; the flag lets just the first run, so the
    // callback and the base close happen once.
    if (leaving_)
        co_return;
    leaving_ = true;
    if (EndButton)
        EndButton->SetActive(false);
    const glm::vec3 end = CardEndPosition ? CardEndPosition->transform().Position() : glm::vec3(0);
    if (cardId.size() < 2) {
        if (item) {
            tween::Move(item->transform(), end, AwayTime).SetEase(Ease::InBack);
            tween::Scale(item->transform(), 0.0f, AwayTime).SetEase(Ease::InBack);
        }
    } else {
        for (size_t i = 0; i < cardId.size(); ++i) {
            const bool cash = m_ShowCashReward && i + 1 == cardId.size();
            const auto& card = cash ? Items.back() : Items[std::min(i, Items.size() - 1)];
            if (card) {
                tween::Move(card->transform(), end, AwayTime).SetEase(Ease::InBack);
                tween::Scale(card->transform(), 0.0f, AwayTime).SetEase(Ease::InBack);
            }
            co_await engine::Seconds(CardGap);
        }
    }
    // Called while the last card is still in flight; the popup itself stays for another AwayTime.
    if (OnEndAnimFinish)
        OnEndAnimFinish();
    co_await engine::Seconds(AwayTime);
    // The base version is named on purpose: this class's own ClosePopup would only start the
    // sequence again, which leaving_ ends at once, and the popup would stay open.
    VukPopupBase::ClosePopup();
}

void GameGachaGetPopup::ClickChildBtn(const std::string& name)
{
    if (name == "EndGet") {
        // Taps before the reveal is complete are ignored.
        if (revealed_)
            engine::StartSequence(*this, EndCardAnim());
    } else if (name == "ReturnBtn") {
        ClosePopup();
    } else {
        VukPopupBase::ClickChildBtn(name);
    }
}

// Replaces the immediate close of the base, which EndCardAnim calls at its end. A call before the
// reveal is not queued, so the close has to be asked for again.
void GameGachaGetPopup::ClosePopup()
{
    // The cards leave through their flight; a close before they have all shown waits for them.
    if (revealed_)
        engine::StartSequence(*this, EndCardAnim());
}
