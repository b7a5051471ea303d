/*
 * Shows a coin count and flies coins towards the tab for an award or away from it for spending.
 * The count is one value shared by all tabs; awards raise it as coins land, while spending lowers
 * it before they leave. The user's stars are read here but never changed. Several flights add
 * their coins to the tab's parent, so the tab must be in a scene by then.
 */
#include "toolkit/CoinTab.h"

#include <numeric>

#include "base/Random.h"
#include "base/Singleton.h"
#include "core/UserManager.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Scene.h"
#include "locale/SoundEffect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Motions.h"
#include "toolkit/Sounds.h"

namespace {

constexpr char kBackground[] = "Common/Controls/daily_coinstatus_bg.png";
constexpr char kIcon[] = "Common/Controls/Coin/daily_coinstatus_coin.png";
constexpr char kCoinFrames[] = "Common/Controls/Coin/coin_frame_{}.png";
constexpr char kAwardSound[] = "Common/Sounds/Effect/UI_Treasure_Reward2.m4a";
constexpr char kCoinSound[] = "Common/Sounds/Effect/UI_StarAdded.m4a";
const TextStyle kCountStyle{.font = kCurlyFont, .size = 70, .verticalAlign = VerticalAlign::Center};

constexpr int kIconTag = 1000;
constexpr int kFrameCount = 6;
constexpr Size kCoinSize{248, 248};
constexpr Seconds kFrameTime = 1.0f / 24;

// Awards.
constexpr int kMostSingleCoins = 99;
constexpr int kLargeCoinValue = 10;
constexpr Seconds kLongestTravel = 0.5f;
constexpr Seconds kAllTravels = 2.5f;
constexpr Seconds kLongestStagger = 0.2f;
constexpr Seconds kAllStaggers = 1;
constexpr Seconds kFirstWait = 0.1f;
constexpr Seconds kRestTime = 1.2f;
constexpr float kRowHeight = 150;
constexpr int kBurstGap = 300;
constexpr int kWidestBurst = 2100;
constexpr float kBurstRise = 400;
constexpr float kBurstStartScale = 0.01f;
constexpr int kShortestStream = 2;
constexpr int kLongestStream = 5;
constexpr Seconds kStreamStagger = 0.05f;

// Spending.
constexpr int kSpentCoinZ = 100;
constexpr Seconds kSpendStagger = 0.1f;
constexpr Seconds kSpendWait = 0.8f;
constexpr Seconds kSpendTravel = 0.5f;
constexpr Seconds kAfterSpending = 1;
constexpr float kScaleWithoutIcon = 0.5f;
constexpr Vec2 kBelowLabel{0, -50};

// Gives the shared count a type of its own for the singleton.
struct ShownCoins {
    int count = 0;
};

void playAwardSound() {
    // Loaded ahead, as it is first needed when a coin lands.
    SoundEffect(kCoinSound).preload();
    SoundEffect(kAwardSound).play();
}

}  // namespace

// Coins that set off one after another: the more they are, the faster they go.
struct CoinTab::Flock {
    // Must be above 0, since the times divide by it; callers return early on empty awards.
    int size;

    // Up to 5 coins take 0.5 s each; 10 coins take 0.25 s.
    Seconds travelTime() const { return std::min(kLongestTravel, kAllTravels / size); }
    Seconds startOf(int index) const {
        // With 20 coins the gap is 0.05 s, so the last, index 19, starts at 1.05 s.
        return std::min(kLongestStagger, kAllStaggers / size) * index + kFirstWait;
    }
};

int& CoinTab::_numCoin() {
    return singleton<ShownCoins>().count;
}

void CoinTab::init() {
    coinFrames_ = framesFromFiles(kCoinFrames, 1, kFrameCount);
    Sprite* background = add(Sprite::create(kBackground));
    // The size comes first, because middle() and height() below depend on it.
    apply({.anchor = Anchor::TopRight, .size = background->contentSize()});
    background->setPosition(middle());
    icon_ = addIfAny(Sprite::create(kIcon), {.at = {0, height() / 2}, .tag = kIconTag});
    countLabel_ = add(Label::create({}, kCountStyle), {.at = middle()});
    updateCoinLabel();
}

Rect CoinTab::shownBox() const {
    const Rect tab = boundingBox();
    if (!icon_) return tab;
    const Rect icon = icon_->boundingBox();
    // The icon's box is in the tab's own units, so it is scaled and shifted into the space of the
    // tab's box before the two are joined.
    return tab.united({tab.origin + icon.origin * scale(), icon.size * scale()});
}

void CoinTab::setCoinLabel(int count) {
    _numCoin() = count;
    countLabel_->setText(std::to_string(count));
}

// Replaces whatever the coin flights have counted so far with the user's stars.
void CoinTab::updateCoinLabel() {
    setCoinLabel(currentUser().getStars());
}

void CoinTab::addCoin(int count, Vec2 point, bool row) {
    if (count <= 0) return;
    // Up to 99 each coin counts 1; beyond that each counts 10, so 200 flies as 20 coins.
    const int value = count > kMostSingleCoins ? kLargeCoinValue : 1;
    const Flock flock{count / value};
    playAwardSound();
    for (int index = 0; index < flock.size; ++index) {
        if (row) {
            flyFromRow(flock, index, value);
        } else {
            flyInBurst(flock, index, value, point);
        }
    }
}

// Each column sends a stream of 2 to 5 coins from one spot in the row. The simple form is a plain
// burst from the point.
void CoinTab::addCoinForSpecialCourse(int columns, int total, Vec2 point, bool simple) {
    if (total <= 0) return;
    if (simple) return addCoin(total, point, false);
    playAwardSound();
    if (columns < 1) return;

    std::vector<int> lengths(columns);
    std::ranges::generate(lengths, [] { return randomInt(kShortestStream, kLongestStream); });
    const int coinCount = std::reduce(lengths.begin(), lengths.end());
    // Rounded down; the last coin makes up the difference. With 9 coins for 100, eight carry 11
    // and the last 12. When the total is below the number of coins, the value is 0 and the last
    // carries it all.
    const int value = total / coinCount;

    // Counts columns, not coins, so a stream shares its place and starting time.
    const Flock flock{columns};
    for (int column = 0; column < columns; ++column) {
        flyFromRow(flock, column, value);
        for (int rank = 1; rank < lengths[column]; ++rank) {
            const bool isLast = column == columns - 1 && rank == lengths[column] - 1;
            flyBehind(flock, column, rank, isLast ? total - (coinCount - 1) * value : value);
        }
    }
}

void CoinTab::removeCoin(int count, Vec2 point, std::function<void()> callback) {
    const Vec2 start =
        icon_ ? icon_->worldBox().middle() : countLabel_->worldBox().middle() + kBelowLabel;
    // A spent coin sets out as wide as the icon.
    const float scale = icon_ ? icon_->width() / kCoinSize.width : kScaleWithoutIcon;
    const auto finish = [self = Weak(this), callback] {
        if (self && callback) self->run(sequence(wait(kAfterSpending), callback));
    };
    for (int index = 0; index < count; ++index) {
        // The label drops by the whole count at once, before the first coin moves.
        setCoinLabel(_numCoin() - 1);
        parent()
            ->add(createCoin(scale), {.at = start, .z = kSpentCoinZ})
            ->run(sequence(wait(index * kSpendStagger + kFirstWait + kSpendWait),
                           easeOut(moveTo(kSpendTravel, point), kGentleEase), playing(kCoinSound),
                           removeSelf(), index == count - 1 ? Action(finish) : Action()));
    }
}

Ref<Node> CoinTab::createCoin(float scale) const {
    const Ref<Node> coin = create<Node>();
    coin->apply({.anchor = Anchor::Middle, .size = kCoinSize});
    if (!coinFrames_.empty()) {
        // The scale goes on the picture, leaving the coin node's own scale free for the flights.
        // Without frames the coin is invisible but still flies and counts.
        coin->add(Sprite::createFromFrame(coinFrames_[0]), {.at = coin->middle(), .scale = scale})
            ->run(forever(animate(coinFrames_, kFrameTime)));
    }
    return coin;
}

Node* CoinTab::addCoinToRow(const Flock& flock, int index) {
    // Spaces the coins evenly with a margin at both ends: 3 coins in a width of 1000 stand at 250,
    // 500 and 750.
    const float x = (index + 1) * parent()->width() / (flock.size + 1);
    return parent()->add(createCoin(), {.at = {x, kRowHeight}});
}

Action CoinTab::collect(const Flock& flock, Vec2 destination, int value) {
    const Seconds time = flock.travelTime();
    // Coins in the parent can outlive the tab, so it is held weakly. The count is read on landing,
    // not at take-off, so that overlapping coins add up.
    const auto arrive = [self = Weak(this), value] {
        SoundEffect(kCoinSound).play();
        if (self) self->setCoinLabel(_numCoin() + value);
    };
    return sequence(easeOut(together(moveTo(time, destination), scaleTo(time, 0)), kGentleEase),
                    arrive, removeSelf());
}

void CoinTab::flyFromRow(const Flock& flock, int index, int value) {
    addCoinToRow(flock, index)
        ->run(sequence(wait(flock.startOf(index) + kRestTime),
                       collect(flock, topLeftCorner(), value)));
}

void CoinTab::flyBehind(const Flock& flock, int index, int rank, int value) {
    // The coin is made only when its turn comes, 0.05 s per rank after the column's first. The
    // flock is captured by copy, because the caller's is gone by then.
    after(flock.startOf(index) + kRestTime + rank * kStreamStagger,
          [=, this] { addCoinToRow(flock, index)->run(collect(flock, topLeftCorner(), value)); });
}

void CoinTab::flyInBurst(const Flock& flock, int index, int value, Vec2 point) {
    // Coins rest 300 apart until the spread reaches 2100, at 8 coins; 11 coins are 210 apart.
    const int spread = std::min((flock.size - 1) * kBurstGap, kWidestBurst);
    const int gap = flock.size > 1 ? spread / (flock.size - 1) : 0;
    // Centred in the window: 3 coins in a width of 2000 rest at 700, 1000 and 1300.
    const Vec2 rest{winSize().width / 2 - spread / 2 + index * gap, point.y + kBurstRise};
    const Seconds time = flock.travelTime();

    // These coins are the tab's own children, so window positions are converted and the
    // destination is in the tab's space.
    add(createCoin(), {.at = toLocal(point), .scale = kBurstStartScale})
        ->run(sequence(wait(flock.startOf(index)),
                       easeIn(together(moveTo(time, toLocal(rest)), scaleTo(time, 1)), kGentleEase),
                       wait(kRestTime), collect(flock, {0, height() / 2}, value)));
}
