/*
 * Gives each label and bar the control name that RecordingFeedback writes in front of its lines.
 */
#include "app/UserFeedback.h"

namespace app {

const char* LabelName(Label label) {
  switch (label) {
    case Label::ProgressLabel: return "ProgressLabel";
    case Label::MkDataLabel: return "MkDataLabel";
    case Label::DLlabel: return "DLlabel";
    case Label::ErrorLabel: return "ErrorLabel";
  }
  // A value outside the enumerators gives the empty text.
  return "";
}

const char* BarName(Bar bar) {
  switch (bar) {
    case Bar::ProgressBar1: return "ProgressBar1";
    case Bar::ProgressBar2: return "ProgressBar2";
  }
  return "";
}

}  // namespace app
