/*
 * Gives screen-reader names to controls that share a caption. Each table entry names a control and
 * its caption label on the form; the name is the caption's current text, an optional number, and
 * the translated qualifier in brackets. Entries whose control or caption the form lacks are
 * skipped.
 */
#include "app/reader_names.h"

#include "platform/ui/form.h"

namespace stavik {
namespace {

struct ReaderName {
  const char* control;
  const char* caption;    // the label whose caption starts the name
  const char* qualifier;  // the key of the words in brackets after it
  const char* number;     // put between caption and brackets; "" for none
};

// Qualifier keys are passed to `translate`, not shown as they stand.
constexpr const char* kProb = "probability";
constexpr const char* kCrit = "critical value";

constexpr ReaderName kNames[] = {
    {"niProbXdf", "LblProbXDf", kProb, ""},   {"niCritXDF", "LblCritXDf", kCrit, ""},
    {"niProbTDF", "LblProbTDf", kProb, ""},   {"niCritTDF", "LblCritTDf", kCrit, ""},
    {"niProbFdf1", "LblProbFDf", kProb, "1"}, {"niProbFdf2", "LblProbFDf", kProb, "2"},
    {"niCritFdf1", "LblCritFDf", kCrit, "1"}, {"niCritFdf2", "LblCritFDf", kCrit, "2"},
    {"NLCritZLow", "LblCritZ", "lower", ""},  {"NLCritZ", "LblCritZ", "upper", ""},
    {"NLCritXLow", "LblCritX", "lower", ""},  {"NLCritX", "LblCritX", "upper", ""},
    {"NLCritTLow", "LblCritT", "lower", ""},  {"NLCritT", "LblCritT", "upper", ""},
    {"NLCritFLow", "LblCritF", "lower", ""},  {"NLCritF", "LblCritF", "upper", ""},
};

}  // namespace

void NameControlsForReaders(Form& form,
                            const std::function<std::string(std::string_view)>& translate) {
  for (const ReaderName& entry : kNames) {
    auto* control = dynamic_cast<Control*>(form.FindComponent(entry.control));
    auto* caption = dynamic_cast<Control*>(form.FindComponent(entry.caption));
    if (!control || !caption) continue;  // a window without it has nothing to name
    std::string name = caption->Caption();
    // `*entry.number` is false for "", so only the F tab's pairs get " 1" or " 2". For example,
    // niProbFdf2 becomes caption text + " 2 (" + translate("probability") + ")".
    if (*entry.number) name += std::string(" ") + entry.number;
    control->SetAccessibleName(name + " (" + translate(entry.qualifier) + ")");
  }
  // Charts have no caption label, so each name is just the translated key; a chart the form lacks
  // is left unnamed.
  for (const auto& [chart, key] :
       {std::pair{"RCProb", "probability chart"}, std::pair{"RCCRit", "critical value chart"}})
    if (auto* control = dynamic_cast<Control*>(form.FindComponent(chart)))
      control->SetAccessibleName(translate(key));
}

}  // namespace stavik
