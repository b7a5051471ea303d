/*
 * Translates SDL's events into calls on `input()`. The mouse and the fingers share one path:
 * `handle` finds the place in the world, and `touch` gives each contact a small number, kept in
 * `fingers_` from its beginning to its end. Moves and ends of a contact that has no entry there
 * are dropped, which is how a refused beginning silences the rest of its touch.
 */
#include "engine/window/InputFeed.h"

#include "engine/Input.h"
#include "engine/Stage.h"

namespace {

// The mouse poses as a finger of its own. Moving it with no button down finds no entry in
// `fingers_` and does nothing.
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};

Key keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return Key::Other;
    }
}

void feedKey(const SDL_KeyboardEvent& event) {
    const Key key = keyFor(event.keysym.sym);
    if (event.type == SDL_KEYUP) {
        // Of the repeats that a held key sends, only Backspace's pass, so that holding it goes on
        // deleting.
        input().keyUp(key);
    } else if (!event.repeat || key == Key::Backspace) {
        input().keyDown(key);
    }
}

TouchPhase phaseOf(Uint32 type) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) return TouchPhase::Began;
    if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) return TouchPhase::Ended;
    return TouchPhase::Moved;
}

}  // namespace

void InputFeed::handle(const SDL_Event& event, const Viewport& viewport, SDL_Point points) {
    // From fractions of the window, measured from its top-left corner.
    const auto world = [&](float across, float down) {
        // SDL measures downwards and the viewport upwards: a quarter of the way down becomes 0.75
        // of the height.
        return viewport.toWorld({across * viewport.window.right, (1 - down) * viewport.window.top});
    };
    const auto mouseAt = [&](float x, float y) {
        touch(phaseOf(event.type), kMouse, world(x / points.x, y / points.y));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) mouseAt(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            mouseAt(event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Skips touchpads, whose positions are not places on the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
            touch(phaseOf(event.type), {event.tfinger.touchId, event.tfinger.fingerId},
                  world(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            feedKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input().typeText(event.text.text);
            break;
    }
}

void InputFeed::touch(TouchPhase phase, Contact contact, Vec2 world) {
    if (phase == TouchPhase::Began && stage().runningScene() != shown_.get()) return;
    // The number is chosen before the entry exists, and a contact that is already down keeps the
    // one it has.
    if (phase == TouchPhase::Began) fingers_.try_emplace(contact, freeFinger());
    const auto found = fingers_.find(contact);
    if (found == fingers_.end()) return;

    const int finger = found->second;
    // The entry goes before `input()` is told, so the number is free again when handlers run. It
    // was copied out above because erasing invalidates `found`.
    if (phase == TouchPhase::Ended) fingers_.erase(found);
    input().touch(phase, finger, world);
}

int InputFeed::freeFinger() const {
    int finger = 0;
    // The lowest number not in use: with 0 and 2 down, the next finger is 1.
    while (std::ranges::any_of(fingers_, [&](const auto& down) { return down.second == finger; })) {
        ++finger;
    }
    return finger;
}

void InputFeed::cancelTouches() {
    fingers_.clear();
    input().cancelAllTouches();
}

void InputFeed::noteShown() {
    Scene* running = stage().runningScene();
    if (running == shown_.get()) return;
    shown_ = Weak(running);
    // What the window has been told so far was meant for what was on it before.
    SDL_PumpEvents();
    // Pumping has just brought the waiting events into the queue, where they can be removed. Only
    // beginnings are: the moves and ends of fingers accepted earlier must still arrive.
    SDL_FlushEvent(SDL_MOUSEBUTTONDOWN);
    SDL_FlushEvent(SDL_FINGERDOWN);
}

void InputFeed::followTextReceiver() {
    const bool wanted = input().textReceiver() != nullptr;
    if (wanted == bool(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}
