/*
 * Picks the paper size, calling systemPaper() only when the options hold none.
 */
#include "frontends/common/options.h"

#include "printing/system_paper.h"

namespace jk {

PaperSize chosenPaper(const Options& options) {
  if (options.paper) return *options.paper;
  return systemPaper();
}

}  // namespace jk
