/*
 * Holds the app's one set of screen makers and turns exceptions thrown while a scene is built into
 * failures that name the screen.
 */
#include "core/Screens.h"

#include <fmt/format.h>

#include "base/Singleton.h"

Screens& screens() {
    return singleton<Screens>();
}

ScreenFailure::ScreenFailure(std::string_view screen, std::string_view cause)
    : std::runtime_error(fmt::format("{}: {}", screen, cause)) {}

Ref<Scene> buildScreen(std::string_view name, const SceneCreator& build) {
    try {
        return build();
    } catch (const ScreenFailure&) {
        // This clause stands before the one for std::exception, its base, so the innermost
        // screen's name is kept.
        throw;
    } catch (const std::exception& failure) {
        throw ScreenFailure(name, causeOf(failure));
    }
}

std::string causeOf(const std::exception& failure) {
    // Calling an unset maker, an empty std::function, throws this.
    if (dynamic_cast<const std::bad_function_call*>(&failure)) {
        return "this screen is not in this build";
    }
    return failure.what();
}
