// A count object with the looping pictures of one kind of insect.
#pragma once

#include "games/counting/countfield/CountObject.h"
#include "games/counting/countfield/InsectKind.h"

namespace zavedorovu::countfield {

class Insect : public CountObject {
public:
    explicit Insect(InsectType type, Variant variant = Variant::Plain)
        : kind_(kindOf(type)), variant_(variant) {}

    /// The sprites have the kind's own scale until `Scale` is next updated.
    void clear() override;

private:
    Ref<Sprite> createLoop(const std::string& pattern, int frameCount) const;

    const InsectKind& kind_;
    Variant variant_;
};

}  // namespace zavedorovu::countfield
