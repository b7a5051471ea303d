/*
 * Checks that both shader files exist, reporting the first that does not, and returns their paths
 * as a pair without compiling anything.
 */
#include "engine/Shader.h"

#include "engine/Files.h"

std::shared_ptr<const Shader> Shader::load(std::string_view vertexPath,
                                           std::string_view fragmentPath) {
    for (std::string_view path : {vertexPath, fragmentPath}) {
        if (files::exists(path)) continue;
        files::reportMissing(path);
        return nullptr;
    }
    return std::make_shared<Shader>(Shader{std::string(vertexPath), std::string(fragmentPath)});
}
