// A count object with the looping pictures of one kind of insect.
#pragma once

#include "games/counting/countfield/CountObject.h"
#include "games/counting/countfield/InsectKind.h"

namespace zavedorovu::countfield {

class Insect : public CountObject {
public:
    explicit Insect(InsectType type, Variant variant = Variant::Plain)
        : kind_(kindOf(type)), variant_(variant) {}

    using CountObject::init;
    // 1 is the prime look, and any other number the plain one.
    void init(int variant);
    // The sprites have the kind's own scale until `Scale` is next updated.
    void clear() override;

private:
    void updateWalkSprite();
    void updateRestSprite();
    SpriteFrames framesOf(const std::string& pattern, int count) const;
    Ref<Sprite> createLoop(const SpriteFrames& frames, const Action& loop) const;

    const InsectKind& kind_;
    Variant variant_;
};

// For code that knows its kind: `create<Ant>()`.
template <InsectType type>
struct InsectOf : Insect {
    InsectOf() : Insect(type) {}
    static Size defaultSize() { return kindOf(type).defaultSize(); }
};

using Ant = InsectOf<InsectType::Ant>;
using Bee = InsectOf<InsectType::Bee>;
using Beetle = InsectOf<InsectType::Beetle>;
using BlueButterfly = InsectOf<InsectType::BlueButterfly>;
using Cockroach = InsectOf<InsectType::Cockroach>;
using Ladybug = InsectOf<InsectType::Ladybug>;
using Moth = InsectOf<InsectType::Moth>;
using Spider = InsectOf<InsectType::Spider>;
using StagBeetle = InsectOf<InsectType::StagBeetle>;
using YellowButterfly = InsectOf<InsectType::YellowButterfly>;

}  // namespace zavedorovu::countfield
