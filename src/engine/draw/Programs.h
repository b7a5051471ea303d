// The shader programs, each compiled when it is first used.
#pragma once

#include <map>
#include <string>

#include "engine/Shader.h"

enum class Program { Plain, Shape, ShapeClaim, ShapeMask, Picture, GreyPicture, PictureMask, Copy };

// The locations of a vertex's parts, in every program.
enum Attribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

class Programs {
public:
    Programs() = default;
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    // Makes `custom` current, or `program` where there is none or it does not compile.
    void use(Program program, const Shader* custom, float alphaThreshold);

private:
    unsigned builtIn(Program program);
    unsigned fromPack(const Shader& shader);

    std::map<Program, unsigned> builtIn_;
    std::map<std::pair<std::string, std::string>, unsigned> fromPack_;
};
