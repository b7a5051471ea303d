// What all parts of the egg quiz share: the asset folders, the labels and the text colour.
#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "toolkit/Fonts.h"

namespace EggQuiz {

inline const std::string kPartsFolder = "eggquiz/parts/";    // the interface's pictures
inline const std::string kImagesFolder = "eggquiz/images/";  // the pictures that problems name
inline const std::string kSoundsFolder = "eggquiz/sounds/";
inline const std::string kNumberVoicePrefix = "numbervoice/d_";  // then the number and ".m4a"
inline const std::string kPictureExtension = ".png";
inline constexpr Color kTextColor{60, 60, 60};

// Null when the picture is missing.
Ref<Sprite> partSprite(const std::string& name);
// Stretched to `size`, if one is given.
Ref<NineSlice> partSlices(const std::string& name, Size size = {});
Ref<Sprite> problemPicture(const std::string& name);

// Whether an option or a field names a picture.
bool namesPicture(const std::string& text);
// Adds a problem's picture at `at`, as large as fits `share` of its holder.
void addFittedPicture(Node& holder, const std::string& name, float share, Vec2 at);

// A number or word in the quiz font.
Ref<Label> quizLabel(const std::string& text, float fontSize);
// The same at the right end of a box.
Ref<Label> rightAlignedLabel(const std::string& text, float fontSize, Size box);
// One line in the system font.
Ref<Label> questionLabel(const std::string& text, float fontSize);
// In the system font, wrapped to the box's width and smaller when it takes several lines.
Ref<Label> wrappedLabel(const std::string& text, float fontSize, Size box,
                        Align align = Align::Center);
// In the quiz font, wrapped and shrunk until it fits the box.
Ref<Label> passageLabel(const std::string& text, float fontSize, Size box);

// Adds the text of an answer card, `rise` above its middle.
Label* addCardLabel(Node& card, const std::string& text, float fontSize, float rise);

// One font size, at most `fontSize`, at which each of the texts fits the box. "_" breaks a line.
float getMinFontSize(const std::vector<std::string>& texts, float fontSize, Size box);

}  // namespace EggQuiz
