#include "games/tracing/lettertracingcard/Card.h"
#include "tracing/TraceGesture.h"

namespace {

using zavedorovu::lettertracingcard::Card;

void play(Rig& rig, Manner manner) {
    rig.waitFor<Card>();
    for (const Card* card : findAll<Card>()) {
        if (!card->traceField->traceWorkFinished()) {
            gesture::traceAll(rig, *card->traceField, manner);
        }
    }
}

// A card turned over shows the picture of its word.
const Player player({.name = "LetterTracingCard", .play = play, .piecesToSee = {"Sprite picture"}});

}  // namespace
