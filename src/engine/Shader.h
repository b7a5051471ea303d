// A pair of OpenGL ES shader files of the pack, with which a sprite can be drawn. docs/drawing.md
// names their inputs. A pair that does not compile is reported, and the sprite is drawn without it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct Shader {
    // Null when either file is missing.
    static std::shared_ptr<const Shader> load(std::string_view vertexPath,
                                              std::string_view fragmentPath);

    std::string vertexPath;
    std::string fragmentPath;
};
