#pragma once
// Names for screen readers where a caption alone does not tell controls apart. A field or
// result takes its name from the caption above it; on the chi-square, t and F tabs both sides
// have a "deg. of freedom" field, the F tab two under one caption, and two-sided critical
// values show in two labels under one caption. Those get the side of the tab, a number or
// "lower" and "upper" after the caption; the two charts are named by their side.

#include <functional>
#include <string>
#include <string_view>

namespace stavik {

class Form;

// Sets AccessibleName on the main window's ambiguous controls, in the window's language.
void NameControlsForReaders(Form& form,
                            const std::function<std::string(std::string_view)>& translate);

}  // namespace stavik
